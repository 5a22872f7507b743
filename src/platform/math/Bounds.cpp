/*
 * Edits and queries an axis-aligned box stored as a centre and half size. Changes to its corners
 * go through SetMinMax, which converts them back to that form, while Expand adjusts the half size
 * directly. The queries work from the min and max corners, one axis at a time.
 */
#include "platform/math/Bounds.h"

#include <limits>
#include <utility>

namespace engine {

// The opposite corner stays put, so both centre and size change: on an axis from 0 to 4, a new low
// of 2 gives centre 3 and extent 1.
void Bounds::SetMin(const Vector3& low) {
    SetMinMax(low, max());
}

void Bounds::SetMax(const Vector3& high) {
    SetMinMax(min(), high);
}

// Low must not exceed high on any axis; the corners are not reordered, and reversed ones give
// negative extents.
void Bounds::SetMinMax(const Vector3& low, const Vector3& high) {
    extents = (high - low) * 0.5f;
    center = low + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

// Two opposite corners are enough, since the others share their coordinates.
void Bounds::Encapsulate(const Bounds& bounds) {
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
}

void Bounds::Expand(float amount) {
    extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Min(Vector3::Max(point, min()), max());
}

bool Bounds::Intersects(const Bounds& bounds) const {
    const Vector3 low = min();
    const Vector3 high = max();
    const Vector3 otherLow = bounds.min();
    const Vector3 otherHigh = bounds.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

// Intersects the ray's intervals between each pair of faces; the ray hits where all three overlap.
// Distances are in multiples of the direction vector.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    // Without a direction the ray is just a point.
    if (ray.direction.sqrMagnitude() == 0.0f) return Contains(ray.origin);
    const Vector3 low = min();
    const Vector3 high = max();
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this pair of faces: either always between them or never.
            if (origin < low[axis] || origin > high[axis]) return false;
            continue;
        }
        float enter = (low[axis] - origin) / direction;
        float leave = (high[axis] - origin) / direction;
        // A ray heading in the negative direction meets the high face first.
        if (enter > leave) std::swap(enter, leave);
        entry = Mathf::Max(entry, enter);
        exit = Mathf::Min(exit, leave);
        // Intervals 1 to 3 and 4 to 6 give entry 4 and exit 3, so the ray misses.
        if (entry > exit) return false;
    }
    // The whole box lies behind the origin.
    if (exit < 0.0f) return false;
    distance = entry;
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace engine
