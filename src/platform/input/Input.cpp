/*
 * Answers the game's input queries from the engine's InputState, which holds the touches of the
 * current frame. The mouse queries read the first listed touch through Primary and derive their
 * answer from its phase, so results change only when InputState changes its list. The multi-touch
 * switch is stored in the engine settings instead.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputState.h"

namespace engine {

namespace {

const InputState& State() {
    return Engine::Instance().input();
}

// Null for a button other than 0 or when no touch is listed. The pointer goes into the live touch
// list, so use it at once and don't keep it across frames.
const Touch* Primary(int button) {
    if (button != 0) return nullptr;
    const auto& touches = State().touches();
    return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input.GetTouch: index " + std::to_string(index) + " out of bounds (" +
                                std::to_string(touches.size()) + " touches)");
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().touches();
}

bool Input::multiTouchEnabled() {
    return Engine::Instance().settings().multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Engine::Instance().settings().multiTouchEnabled = enabled;
}

Vector3 Input::mousePosition() {
    // A touch that ended this frame is still listed, so the stored position is used only from the
    // frame after.
    const Vector2 p = State().touches().empty() ? State().lastPrimaryPosition() : State().touches().front().position;
    return {p.x, p.y, 0};
}

bool Input::GetMouseButton(int button) {
    const Touch* t = Primary(button);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = Primary(button);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = Primary(button);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

}  // namespace engine
