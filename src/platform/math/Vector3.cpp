/*
 * Provides the 3D vector operations: projection, angles, and movement by straight line, by arc or
 * by damped spring. The arc functions split each vector into a unit direction and a length, turn
 * the direction in the plane the two vectors span, and scale the result by a separately
 * interpolated length. Vectors too short to have a direction take the straight-line path instead.
 * Nothing is stored between calls except the velocity that SmoothDamp updates through the caller's
 * reference.
 */
#include "platform/math/Vector3.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Vector4.h"

namespace engine {

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// A unit vector perpendicular to the unit vector v, in the horizontal plane whenever v is not vertical.
Vector3 AnyPerpendicular(const Vector3& v) {
    // The cross product shrinks towards zero as v nears vertical, so below a length of 0.001 right
    // replaces up as the reference. For v = forward this gives right; for v = up the fallback
    // gives forward.
    Vector3 axis = Vector3::Cross(Vector3::up(), v);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::right(), v);
    return axis.normalized();
}

// Angle in radians between two unit vectors; atan2 stays accurate near 0 and 180 degrees where acos does not.
float AngleBetweenUnit(const Vector3& a, const Vector3& b) {
    // An angle of 0.01 degrees shows the difference: its cosine rounds to exactly 1 in float, so
    // acos would return 0, while the cross product still has a length of about 0.000175.
    return std::atan2(Vector3::Cross(a, b).magnitude(), Vector3::Dot(a, b));
}

// Turns the unit vector `from` by `angle` radians in the plane it spans with the unit vector `to`.
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float angle) {
    // Removes the part of `to` that lies along `from`, leaving the in-plane direction to turn
    // into. Parallel or opposite inputs leave almost nothing to normalize, hence the substitute
    // perpendicular.
    Vector3 ortho = to - from * Vector3::Dot(from, to);
    const float length = ortho.magnitude();
    ortho = length > 1e-6f ? ortho / length : AnyPerpendicular(from);
    // Both vectors are unit length and perpendicular, so the sum is unit length too and callers
    // can scale it directly. Turning right by 30 degrees towards forward gives about (0.866, 0,
    // 0.5).
    return from * std::cos(angle) + ortho * std::sin(angle);
}

}  // namespace

Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
}

void Vector3::Set(float inX, float inY, float inZ) {
    x = inX;
    y = inY;
    z = inZ;
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    if (length > kEpsilon) return *this / length;
    return zero();
}

void Vector3::Normalize() {
    *this = normalized();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 directionA = a / lengthA;
    const Vector3 directionB = b / lengthB;
    // For a = (2, 0, 0), b = (0, 0, 4) and t = 0.5, half of 90 degrees and a length of 3 give
    // about (2.12, 0, 2.12); Lerp would cut the corner at (1, 0, 2).
    const float angle = AngleBetweenUnit(directionA, directionB);
    const float length = lengthA + (lengthB - lengthA) * t;
    return TurnTowards(directionA, directionB, angle * t) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    if (currentLength <= kEpsilon || targetLength <= kEpsilon) {
        // With no direction to turn, maxRadiansDelta has no effect and only the magnitude limit
        // applies.
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 currentDirection = current / currentLength;
    const Vector3 targetDirection = target / targetLength;
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = AngleBetweenUnit(currentDirection, targetDirection);
    // Lands exactly on the target direction instead of turning past it.
    if (maxRadiansDelta >= angle) return targetDirection * length;
    // angle - PI is the backward turn that ends opposite the target, so it bounds negative deltas
    // only. At 60 degrees apart, a delta of -3 radians is held to about -2.094, which is 120
    // degrees away.
    const float turn = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    return TurnTowards(currentDirection, targetDirection, turn) * length;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // The product is taken in double because multiplying two squared lengths in float could
    // overflow or underflow.
    const double denominator = std::sqrt(double(from.sqrMagnitude()) * double(to.sqrMagnitude()));
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const double cx = double(from.y) * to.z - double(from.z) * to.y;
    const double cy = double(from.z) * to.x - double(from.x) * to.z;
    const double cz = double(from.x) * to.y - double(from.y) * to.x;
    const double dot = double(from.x) * to.x + double(from.y) * to.y + double(from.z) * to.z;
    return static_cast<float>(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * kRadToDeg);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Only the side that axis points to matters, not its length, and the angle is the full one
    // between the vectors, not one measured around axis. Forward to right about up is +90; a zero
    // product counts as positive.
    return Dot(axis, Cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < kEpsilonNormalSqrt) return zero();
    // Dividing by the squared length lets onNormal have a length other than 1: (3, 4, 0) onto (0,
    // 2, 0) is 8 / 4 times the normal, or (0, 4, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrLength = planeNormal.sqrMagnitude();
    if (sqrLength < kEpsilonNormalSqrt) return vector;
    // Subtracts what Project would return, so the two results add up to the input, also in the
    // near-zero normal case.
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Unlike the projections, this does not divide by the normal's length, so inNormal must be a
    // unit vector.
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    maxLength = Mathf::Max(maxLength, 0.0f);
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    // Cheap approximation of exp(-step), accurate for the step sizes a frame has.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
    // Caps speed by shortening the distance the spring sees: with maxSpeed 50 and smoothTime 0.2,
    // a target 100 away is treated as one 10 away.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    // Must be computed before currentVelocity is overwritten, since the output below also depends
    // on the old velocity. From 10 towards 0 at rest, with omega 10 and deltaTime 0.1, temp is 10,
    // the velocity becomes about -36.8 and the output about 7.37.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never step past the target: arriving there stops the spring.
    if (Dot(target - current, output - target) > 0.0f) {
        // The test uses the real target, not clampedTarget, so a speed-limited step is not cut
        // short at the nearer point.
        output = target;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
