/*
 * Forwards simulated finger and keyboard events to the engine's InputState, which queues them.
 * Nothing changes for readers of Input until BeginFrame runs, so a caller must let a frame start
 * before checking the effect of a call.
 */
#include "platform/input/InputInjector.h"

#include "platform/core/Engine.h"
#include "platform/input/InputState.h"

namespace engine {

void InputInjector::Press(int fingerId, const Vector2& position) {
    Engine::Instance().input().Press(fingerId, position);
}

void InputInjector::Move(int fingerId, const Vector2& position) {
    Engine::Instance().input().Move(fingerId, position);
}

void InputInjector::Release(int fingerId) {
    Engine::Instance().input().Release(fingerId);
}

void InputInjector::Cancel(int fingerId) {
    Engine::Instance().input().Cancel(fingerId);
}

void InputInjector::TypeText(std::string text) {
    Engine::Instance().input().TypeText(std::move(text));
}

void InputInjector::SubmitText() {
    Engine::Instance().input().SubmitText();
}

}  // namespace engine
