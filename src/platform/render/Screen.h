#pragma once

#include "platform/math/Rect.h"

namespace engine {

// The device screen in pixels. A setting: tests and the runner choose it; engine::Reset() restores 1080 × 1920
// (a portrait phone) and a safe area covering the whole screen.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Non-positive sizes are refused with an error. The safe area is reset to the whole new screen.
    static void SetResolution(int width, int height);

    static Rect safeArea();
    // Clipped to the screen.
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine
