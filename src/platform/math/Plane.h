#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0; the normal is unit length (zero if built from a zero vector, which
// makes a plane that no ray hits and that has every point on its back side).
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float inDistance);
    // Through three points with normal Cross(b - a, c - a): points that run clockwise seen from above face up.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    Plane flipped() const { return {-normal, -distance}; }
    void Flip();

    float GetDistanceToPoint(const Vector3& point) const;
    // True on the side the normal points to.
    bool GetSide(const Vector3& point) const;
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // True when the ray hits the plane in front of its origin; enter is the distance along the ray (negative when the
    // plane is behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
