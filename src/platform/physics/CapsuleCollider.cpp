/*
 * Treats a capsule as a segment between two cap centres plus a radius, derived from the transform
 * on each call. Segment supplies the end points for both the bounds and the closest point. The
 * setters and AfterFieldsWritten apply the same rules, so that direction_ can index a Vector3 and
 * the sizes are not negative.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// Gives the complaint for a bad axis, such as "3 is not 0, 1 or 2", and an empty string for a
// valid one.
std::string DirectionRule(int direction) {
    return direction >= 0 && direction <= 2 ? std::string() : std::to_string(direction) + " is not 0, 1 or 2";
}

}  // namespace

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!AcceptsField(*this, "radius", radius, FieldRules::NotNaN)) return;
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!AcceptsField(*this, "height", height, FieldRules::NotNaN)) return;
    height_ = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (!AcceptsField(*this, "direction", direction, DirectionRule)) return;
    direction_ = direction;
    ShapeChanged();
}

// With direction 1 and scale (2, 5, 3), the larger of x and z is 3, so radius 0.5 becomes 1.5.
float CapsuleCollider::scaledRadius() const {
    Vector3 s = shapeScale();
    float across = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (axis != direction_) across = std::max(across, s[axis]);
    return radius_ * across;
}

float CapsuleCollider::scaledHalfSegment() const {
    float halfHeight = height_ * shapeScale()[direction_] * 0.5f;
    // Height 2 and radius 0.5 at unit scale leave 1 - 0.5 = 0.5. A capsule too short for its caps
    // gives 0, which puts both ends at the centre.
    return std::max(0.0f, halfHeight - scaledRadius());
}

void CapsuleCollider::Segment(Vector3& a, Vector3& b) const {
    const Transform& t = transform();
    Vector3 axis = Vector3::zero();
    axis[direction_] = 1;
    Vector3 center = t.TransformPoint(center_);
    Vector3 offset = t.rotation() * axis * scaledHalfSegment();
    a = center - offset;
    b = center + offset;
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("center", center_);
    visitor("radius", radius_);
    visitor("height", height_);
    visitor("direction", direction_);
}

void CapsuleCollider::AfterFieldsWritten() {
    // Checked before fabs, which would leave a NaN as it is, and before the base class reports the
    // new shape.
    KeepFieldValid(*this, "radius", radius_, kDefaultRadius, FieldRules::NotNaN);
    KeepFieldValid(*this, "height", height_, kDefaultHeight, FieldRules::NotNaN);
    KeepFieldValid(*this, "direction", direction_, kDefaultDirection, DirectionRule);
    radius_ = std::fabs(radius_);
    height_ = std::fabs(height_);
    Collider::AfterFieldsWritten();
}

Bounds CapsuleCollider::ComputeBounds() const {
    Vector3 a, b;
    Segment(a, b);
    float r = scaledRadius();
    // A cube of side 2r encloses a cap sphere at any rotation, and the box around both cubes also
    // encloses the part between them.
    Bounds bounds(a, Vector3::one() * (2 * r));
    bounds.Encapsulate(Bounds(b, Vector3::one() * (2 * r)));
    return bounds;
}

Vector3 CapsuleCollider::ComputeClosestPoint(const Vector3& position) const {
    Vector3 a, b;
    Segment(a, b);
    Vector3 ab = b - a;
    float length2 = ab.sqrMagnitude();
    // Clamping to 0..1 makes points beyond an end measure from that cap centre. A zero-length
    // segment uses a, avoiding a division by zero.
    float t = length2 > 0 ? std::clamp(Vector3::Dot(position - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    Vector3 onAxis = a + ab * t;
    Vector3 offset = position - onAxis;
    float r = scaledRadius();
    if (offset.sqrMagnitude() <= r * r) return position;
    return onAxis + offset.normalized() * r;
}

}  // namespace engine
