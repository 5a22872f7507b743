#include "framework/core/utils/VectorUtills.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace game {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void VectorUtills::SetXPosition(Transform& transform, float x) {
    transform.SetLocalPosition(SetX(transform.localPosition(), x));
}

void VectorUtills::SetYPosition(Transform& transform, float y) {
    transform.SetLocalPosition(SetY(transform.localPosition(), y));
}

void VectorUtills::SetZPosition(Transform& transform, float z) {
    transform.SetLocalPosition(SetZ(transform.localPosition(), z));
}

void VectorUtills::SetXRotation(Transform& transform, float x) {
    transform.SetLocalEulerAngles(SetX(transform.localEulerAngles(), x));
}

void VectorUtills::SetYRotation(Transform& transform, float y) {
    transform.SetLocalEulerAngles(SetY(transform.localEulerAngles(), y));
}

void VectorUtills::SetZRotation(Transform& transform, float z) {
    transform.SetLocalEulerAngles(SetZ(transform.localEulerAngles(), z));
}

Vector3 VectorUtills::CorrectAxis(const Vector3& vector, VectorAxis axis) {
    return {HasAxis(axis, VectorAxis::X) ? vector.x : 0.0f, HasAxis(axis, VectorAxis::Y) ? vector.y : 0.0f,
            HasAxis(axis, VectorAxis::Z) ? vector.z : 0.0f};
}

bool VectorUtills::IsEquals(const Vector3& a, const Vector3& b, VectorAxis axis, float accuracy) {
    // Written as "not below" so that a NaN component counts as different.
    if (HasAxis(axis, VectorAxis::X) && !(std::fabs(a.x - b.x) < accuracy)) return false;
    if (HasAxis(axis, VectorAxis::Y) && !(std::fabs(a.y - b.y) < accuracy)) return false;
    if (HasAxis(axis, VectorAxis::Z) && !(std::fabs(a.z - b.z) < accuracy)) return false;
    return true;
}

bool VectorUtills::IsEquals(const Vector3& a, const Vector3& b, float accuracy) {
    return IsEquals(a, b, VectorAxis::X | VectorAxis::Y | VectorAxis::Z, accuracy);
}

Vector3 VectorUtills::Invert(const Vector3& vector) {
    return {1.0f / vector.x, 1.0f / vector.y, 1.0f / vector.z};
}

int VectorUtills::ToHashValue(float f) {
    return engine::Mathf::CeilToInt(f);
}

std::string VectorUtills::Hash(const Vector2& vector) {
    return std::to_string(ToHashValue(vector.x)) + "_" + std::to_string(ToHashValue(vector.y));
}

std::string VectorUtills::Hash(const Vector3& vector) {
    return std::to_string(ToHashValue(vector.x)) + "_" + std::to_string(ToHashValue(vector.y)) + "_" +
           std::to_string(ToHashValue(vector.z));
}

}  // namespace game
