#pragma once

#include "platform/math/Vector3.h"

namespace engine {

// Unit quaternion rotation. Angles in the API are degrees. Euler angles apply Z, then X, then Y:
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A positive angle turns clockwise when seen from the tip of its axis (left-handed), so
// Euler(0, 90, 0) * forward == right.
struct Quaternion {
    // Rotations whose dot product is within this of 1 are the same rotation.
    static constexpr float kEpsilon = 1e-6f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default-constructed quaternion is the identity, never the (invalid) zero quaternion.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    void Set(float inX, float inY, float inZ, float inW);

    // Each angle in [0, 360). At 90 degrees of pitch (x of 90 or 270) the roll z reads back as 0 and y takes it all.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    // The zero (or a non-finite) quaternion normalizes to the identity.
    Quaternion normalized() const;
    void Normalize();
    // angle in degrees [0, 360]; the identity gives angle 0 about right (1, 0, 0).
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler);
    // A (nearly) zero axis gives the identity.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Turns forward (+Z) onto `forward` with its up as close to `up` as possible. A zero forward gives the identity;
    // a forward parallel to up (or a zero up) gives FromToRotation(forward(), forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest rotation from one direction to the other; a zero vector gives the identity. Opposite directions turn
    // 180 degrees about an axis perpendicular to `from`, the one closest to up (or right when `from` is vertical).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The zero quaternion inverts to the identity.
    static Quaternion Inverse(const Quaternion& rotation);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees in [0, 180]; 0 for rotations that compare equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Interpolation takes the shortest path and returns a normalized rotation.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
};

// lhs * rhs applies rhs first, then lhs.
Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
Quaternion& operator*=(Quaternion& lhs, const Quaternion& rhs);
// Same rotation within the engine tolerance: |dot| > 1 - 1e-6 (q and -q are equal).
bool operator==(const Quaternion& a, const Quaternion& b);

}  // namespace engine
