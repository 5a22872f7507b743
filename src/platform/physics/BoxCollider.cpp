/*
 * Describes a box by a local centre and full size, and works out its world-space shape from the
 * transform on each call. The setter and the field loading both store the size as magnitudes
 * before reporting the change, so the half extents are never negative, as the clamping in
 * ComputeClosestPoint requires.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}
}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = Abs(size);
    ShapeChanged();
}

void BoxCollider::AfterFieldsWritten() {
    size_ = Abs(size_);
    Collider::AfterFieldsWritten();
}

Vector3 BoxCollider::scaledHalfExtents() const {
    return Vector3::Scale(size_, shapeScale()) * 0.5f;
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("center", center_);
    visitor("size", size_);
}

Bounds BoxCollider::ComputeBounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector3 half = size_ * 0.5f;
    Bounds b(m.MultiplyPoint3x4(center_ - half), Vector3::zero());
    // Bits 0, 1 and 2 of i pick the signs of x, y and z: i = 5 is (+x, -y, +z). Corner 0 already
    // seeded the box.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        b.Encapsulate(m.MultiplyPoint3x4(center_ + corner));
    }
    return b;
}

Vector3 BoxCollider::ComputeClosestPoint(const Vector3& position) const {
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    Vector3 center = t.TransformPoint(center_);
    // Only rotation and position are undone, not scale, so local is in world units like the scaled
    // half extents.
    Vector3 local = Quaternion::Inverse(rotation) * (position - center);
    Vector3 half = scaledHalfExtents();
    Vector3 clamped(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                    std::clamp(local.z, -half.z, half.z));
    // An unchanged point is inside; returning the input avoids rounding from rotating there and
    // back.
    if (clamped == local) return position;
    return center + rotation * clamped;
}

}  // namespace engine
