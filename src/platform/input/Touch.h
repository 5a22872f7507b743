#pragma once

#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are pixels with the origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Where the finger went since the previous frame.
    Vector2 deltaPosition;
    // Real seconds between the previous input sample and this one (the last frame's real delta).
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
