#pragma once

#include "platform/math/Vector2.h"

namespace game {

// One physics step of a drag, in screen pixels.
struct NewInputInfo {
    // The tracked finger's position this step.
    engine::Vector2 MousePosition;
    // RealDelta normalized (zero when it is zero).
    engine::Vector2 FrameDelta;
    // Finger minus the smoothed point, before this step's smoothing.
    engine::Vector2 RealDelta;
    // From the drag origin toward the finger, normalized.
    engine::Vector2 Direction;
    // Distance of the finger from the drag origin.
    float Magnitude = 0.0f;
};

}  // namespace game
