#pragma once

#include <string>

#include "framework/core/utils/VectorAxis.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Component edits of vectors and of a transform's local placement.
class VectorUtills {
public:
    // --- Copies with one component replaced
    static engine::Vector3 SetX(const engine::Vector3& vector, float x) { return {x, vector.y, vector.z}; }
    static engine::Vector3 SetY(const engine::Vector3& vector, float y) { return {vector.x, y, vector.z}; }
    static engine::Vector3 SetZ(const engine::Vector3& vector, float z) { return {vector.x, vector.y, z}; }
    static engine::Vector2 SetX(const engine::Vector2& vector, float x) { return {x, vector.y}; }
    static engine::Vector2 SetY(const engine::Vector2& vector, float y) { return {vector.x, y}; }
    static engine::Vector3 ToVector3(const engine::Vector2& vector) { return {vector.x, vector.y, 0.0f}; }

    // --- One component of a transform's local position or local Euler angles
    static void SetXPosition(engine::Transform& transform, float x);
    static void SetYPosition(engine::Transform& transform, float y);
    static void SetZPosition(engine::Transform& transform, float z);
    static void SetXRotation(engine::Transform& transform, float x);
    static void SetYRotation(engine::Transform& transform, float y);
    static void SetZRotation(engine::Transform& transform, float z);

    // --- Axis-wise operations
    // The flagged components kept, the others 0.
    static engine::Vector3 CorrectAxis(const engine::Vector3& vector, VectorAxis axis);
    // True when every flagged component differs by strictly less than accuracy (no flag at all: true).
    static bool IsEquals(const engine::Vector3& a, const engine::Vector3& b, VectorAxis axis, float accuracy);
    static bool IsEquals(const engine::Vector3& a, const engine::Vector3& b, float accuracy);

    // (1/x, 1/y, 1/z): a zero component gives an infinity of its sign, as the division does.
    static engine::Vector3 Invert(const engine::Vector3& vector);
    // The volume of a box of that size.
    static float GetCapacity(const engine::Vector3& vector) { return vector.x * vector.y * vector.z; }

    // --- Hash texts of the components' ceilings ("x_y", "x_y_z")
    static int ToHashValue(float f);
    static std::string Hash(const engine::Vector2& vector);
    static std::string Hash(const engine::Vector3& vector);
};

}  // namespace game
