#pragma once

#include "platform/math/Vector3.h"

namespace engine {

// Half-line from origin along a unit direction. A zero direction stays zero: such a ray hits nothing that does not
// contain its origin.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& inOrigin, const Vector3& inDirection) : origin(inOrigin), direction(inDirection.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
