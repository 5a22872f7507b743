#pragma once

#include "platform/math/Quaternion.h"

namespace game {

// Copies of a quaternion with one component replaced; the result is not normalised.
class QuaternionUtils {
public:
    static engine::Quaternion SetX(const engine::Quaternion& q, float x) { return {x, q.y, q.z, q.w}; }
    static engine::Quaternion SetY(const engine::Quaternion& q, float y) { return {q.x, y, q.z, q.w}; }
    static engine::Quaternion SetZ(const engine::Quaternion& q, float z) { return {q.x, q.y, z, q.w}; }
    static engine::Quaternion SetW(const engine::Quaternion& q, float w) { return {q.x, q.y, q.z, w}; }
};

}  // namespace game
