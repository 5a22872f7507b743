/*
 * Answers distance, side and ray queries against a plane stored as a normal and an offset. The
 * constructors normalize the normal, and the queries rely on that, since a dot product with it is
 * a true distance only at unit length.
 */
#include "platform/math/Plane.h"

namespace engine {

// distance reads the already normalized member, which works because normal is declared first.
// Normal (0, 2, 0) through (0, 5, 0) gives (0, 1, 0) and -5.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float inDistance) : normal(inNormal.normalized()), distance(inDistance) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

void Plane::Flip() {
    *this = flipped();
}

float Plane::GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
}

bool Plane::GetSide(const Vector3& point) const {
    return GetDistanceToPoint(point) > 0.0f;
}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    return GetSide(a) == GetSide(b);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Solves Dot(normal, origin + direction * enter) + distance = 0. With normal up, distance -5,
    // origin y 8 and direction straight down: -3 / -1 = 3.
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
