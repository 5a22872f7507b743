#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace engine {

// Axis-aligned box. The faces belong to the box: points on them are contained.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    // Takes the full size, not the extents.
    Bounds(const Vector3& inCenter, const Vector3& size) : center(inCenter), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMin(const Vector3& low);
    void SetMax(const Vector3& high);
    void SetMinMax(const Vector3& low, const Vector3& high);

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);

    bool Contains(const Vector3& point) const;
    // The point itself when inside, else the nearest point on the surface.
    Vector3 ClosestPoint(const Vector3& point) const;
    bool Intersects(const Bounds& bounds) const;
    // 0 inside.
    float SqrDistance(const Vector3& point) const;
    // On a hit, distance is where the ray enters the box; it is negative when the origin is inside (the entry lies
    // behind it). On a miss distance is 0.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;
};

bool operator==(const Bounds& a, const Bounds& b);

}  // namespace engine
