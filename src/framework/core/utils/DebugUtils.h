#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace game {

// Debugging aids drawn through the engine's debug lines.
class DebugUtils {
public:
    // An X in the x-y plane through position, arms scale long on each axis, shown for duration seconds.
    static void DrawPoint(const engine::Vector3& position, const engine::Color& color, float duration = 0,
                          float scale = 1);
    // The twelve edges of the box. There are no gizmos headless, so they are debug lines of the current frame.
    static void DrawGizmos(const engine::Bounds& bounds, const engine::Color& color);
};

}  // namespace game
