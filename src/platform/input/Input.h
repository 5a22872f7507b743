#pragma once

#include <vector>

#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

namespace engine {

// The game's view of the touch screen in the current frame (see InputState for the phase rules). The primary
// pointer is the first listed touch: mousePosition and the mouse-button queries of button 0 follow it, as a
// touch device reports them.
class Input {
public:
    static int touchCount();
    // Index in [0, touchCount()); anything else throws std::out_of_range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    // Backed by Engine::settings().multiTouchEnabled; off: only the first finger is tracked.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The primary touch's position (z = 0); where it was last once no finger is down.
    static Vector3 mousePosition();
    // Button 0 only (other buttons read false): held from the frame of the press until the release, down in the
    // frame of the press, up in the frame of the release.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

}  // namespace engine
