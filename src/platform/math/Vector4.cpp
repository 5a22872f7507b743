/*
 * Lengths, distances and projections here treat w as a fourth coordinate like the others, with no
 * division by w. The functions build on the header's inline operators and on sqrMagnitude(). Those
 * that divide by a length test for a zero one first, so such input gives zero or the target
 * instead of NaN.
 */
#include "platform/math/Vector4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

float Vector4::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Vector4 index must be 0, 1, 2 or 3");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Vector4 index must be 0, 1, 2 or 3");
    }
}

void Vector4::Set(float inX, float inY, float inZ, float inW) {
    x = inX;
    y = inY;
    z = inZ;
    w = inW;
}

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    // A NaN length fails this test too and gives zero. For (0, 0, 3, 4) the length is 5 and the
    // result (0, 0, 0.6, 0.8).
    if (length > kEpsilon) return *this / length;
    return zero();
}

void Vector4::Normalize() {
    *this = normalized();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Squaring the step loses its sign, hence the separate test for a negative one, which moves
    // away from the target. The exact zero test keeps the division below from being 0/0.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& vector, const Vector4& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-15f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0, 0) on (2, 0, 0, 0)
    // gives 6/4 = 1.5 times the normal, which is (3, 0, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace engine
