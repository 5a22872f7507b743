#pragma once

#include <string>

#include "platform/math/Vector2.h"

namespace engine {

// How tests and the runner's bot put a finger on the screen. Events queue up and are applied at the start of the
// next frame, in the order given (see InputState for the phase rules).
class InputInjector {
public:
    static void Press(int fingerId, const Vector2& position);
    static void Move(int fingerId, const Vector2& position);
    static void Release(int fingerId);
    static void Cancel(int fingerId);
    // The on-screen keyboard: text typed into the selected input field (appended to its text), and the done key,
    // which ends the editing. Applied in the next frame after its touches, through the UI's event system.
    static void TypeText(std::string text);
    static void SubmitText();
};

}  // namespace engine
