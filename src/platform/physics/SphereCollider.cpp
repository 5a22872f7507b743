/*
 * Keeps a sphere's local centre and radius and derives its world-space bounds and closest point
 * from them. Both take the centre through the transform and the size from scaledRadius(), so they
 * agree on one sphere.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!AcceptsField(*this, "radius", radius, FieldRules::NotNaN)) return;
    radius_ = std::fabs(radius);
    ShapeChanged();
}

float SphereCollider::scaledRadius() const {
    Vector3 s = shapeScale();
    // Radius 0.5 at scale (1, 3, 2) gives 1.5.
    return radius_ * std::max({s.x, s.y, s.z});
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("center", center_);
    visitor("radius", radius_);
}

void SphereCollider::AfterFieldsWritten() {
    KeepFieldValid(*this, "radius", radius_, kDefaultRadius, FieldRules::NotNaN);
    // Follows the NaN check, since the magnitude of NaN is still NaN.
    radius_ = std::fabs(radius_);
    Collider::AfterFieldsWritten();
}

Bounds SphereCollider::ComputeBounds() const {
    float r = scaledRadius();
    return Bounds(transform().TransformPoint(center_), Vector3::one() * (2 * r));
}

Vector3 SphereCollider::ComputeClosestPoint(const Vector3& position) const {
    Vector3 center = transform().TransformPoint(center_);
    Vector3 offset = position - center;
    float r = scaledRadius();
    // Points inside are their own closest point; this also keeps a zero offset from being
    // normalized below.
    if (offset.sqrMagnitude() <= r * r) return position;
    return center + offset.normalized() * r;
}

}  // namespace engine
