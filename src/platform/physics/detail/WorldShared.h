#pragma once

// Shared by the physics world's own files: conversions to Bullet's math types and the pose of a collider's shape.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine::detail {

struct ColliderRecord;

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}

inline bool Near(const Vector3& a, const Vector3& b, float epsilon) {
    return (a - b).sqrMagnitude() <= epsilon * epsilon;
}
inline bool Near(const Quaternion& a, const Quaternion& b, float epsilon) {
    return std::fabs(Quaternion::Dot(a, b)) >= 1.0f - epsilon;
}

// Shapes closer than this count as touching for collision events (triggers need a real overlap).
constexpr float kContactOffset = 0.01f;
constexpr float kMinDimension = 1e-4f;
constexpr float kDefaultFriction = 0.6f;

// Drops a record from its list in constant time: the last one takes its slot.
template <class Record>
void SwapRemove(std::vector<std::unique_ptr<Record>>& records, size_t slot) {
    std::swap(records[slot], records.back());
    records[slot]->slot = slot;
    records.pop_back();
}

// Where a collider's shape sits in the world: its transform's rotation, at its centre point.
void ShapePose(const ColliderRecord& record, Vector3& position, Quaternion& rotation);

}  // namespace engine::detail
