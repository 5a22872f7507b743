/*
 * Holds four plain floats with no invariant between them, so callers may write the components
 * directly. The short arithmetic is constexpr and inline, while the functions that need a square
 * root, a throw or Mathf are only declared. The operators are free functions that build a new
 * value, and the compound forms assign that value back.
 */
#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// 4D vector: homogeneous points, matrix columns and rows.
struct Vector4 {
    // Below this length a vector has no direction: normalized() gives zero.
    static constexpr float kEpsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Leaving out inW gives 0, which suits a direction; a homogeneous point has to pass 1.
    constexpr Vector4(float inX, float inY, float inZ, float inW = 0.0f) : x(inX), y(inY), z(inZ), w(inW) {}
    // Explicit, so a 3D value cannot become a 4D one without the caller seeing that w is being
    // chosen.
    constexpr explicit Vector4(const Vector3& v, float inW = 0.0f) : x(v.x), y(v.y), z(v.z), w(inW) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index throws std::out_of_range.
    float operator[](int index) const;
    // Gives a reference to the component itself, so v[3] = 1 writes w.
    float& operator[](int index);
    void Set(float inX, float inY, float inZ, float inW);

    float magnitude() const;
    // Enough for comparing lengths without a root. The squares overflow to infinity once a
    // component passes about 1.8e19.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;
    void Normalize();

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    // A (nearly) zero normal projects to zero.
    static Vector4 Project(const Vector4& vector, const Vector4& onNormal);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
// Does not test s for zero; callers do that first, as normalized() does with kEpsilon.
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) {
    // The sum is complete before the assignment, so a and b may be the same object.
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& v, float s) {
    return v = v * s;
}
constexpr Vector4& operator/=(Vector4& v, float s) {
    return v = v / s;
}
// Equal within the engine tolerance: squared distance below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // The tolerance is a distance of 1e-5, so x values of 1 and 1.000005 count as equal. Equality
    // does not carry along a chain: a may equal b and b equal c while a and c differ. A vector
    // holding a NaN is unequal even to itself.
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace engine
