/*
 * Computes lengths, angles, interpolation and damped motion for 2D vectors. Results come back by
 * value, and the vector functions hold no state between calls; SmoothDamp keeps its spring's
 * velocity in a variable the caller owns. Divisions by a length sit behind a check that handles
 * the zero vector first, and the clamped Lerp only limits t before handing over to its unclamped
 * form.
 */
#include "platform/math/Vector2.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}

float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index must be 0 or 1");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index must be 0 or 1");
    }
}

void Vector2::Set(float inX, float inY) {
    x = inX;
    y = inY;
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    if (length > kEpsilon) return *this / length;
    return zero();
}

void Vector2::Normalize() {
    *this = normalized();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Coincident points leave here first, because the division below would be 0 / 0. The sign test
    // is needed as squaring would make a step of -2 look like 2. From (0, 0) to (3, 4), a step of
    // 2 gives (1.2, 1.6) and -2 gives (-1.2, -1.6).
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const double denominator = std::sqrt(double(from.sqrMagnitude()) * double(to.sqrMagnitude()));
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    const double dot = double(from.x) * to.x + double(from.y) * to.y;
    // Cross and dot both scale with the product of the lengths, so atan2 needs no normalized
    // input: (1, 0) to (0, 2) has cross 2, dot 0 and gives 90.
    return static_cast<float>(std::atan2(std::fabs(cross), dot) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    // Opposite vectors have a zero cross product and so report +180.
    return from.x * to.y - from.y * to.x < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must have unit length: (1, -1) off (0, 1) gives (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    maxLength = Mathf::Max(maxLength, 0.0f);
    const float sqrLength = vector.sqrMagnitude();
    // A zero vector always returns here, so the division below never sees it.
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN is rejected along with zero and negative times; the
    // velocity is left as it was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    // Approximates exp(-step): smoothTime 0.2 and deltaTime 0.1 give step 1 and decay 0.3683,
    // against an exact 0.3679.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 clampedTarget = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    // Never step past the target: arriving there stops the spring.
    if (Dot(target - current, output - target) > 0.0f) {
        // A positive dot product means output lies beyond target as seen from current. When
        // current already equals target the product is 0, so leftover velocity can still carry the
        // output away.
        output = target;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
