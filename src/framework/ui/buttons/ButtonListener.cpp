/*
 * Passes pointer callbacks on as events, dropping the event data they came with.
 */
#include "framework/ui/buttons/ButtonListener.h"

namespace game {

void ButtonListener::OnPointerDown(engine::PointerEventData&) {
    EventPointerDown.Invoke();
}

void ButtonListener::OnPointerUp(engine::PointerEventData&) {
    EventPointerUp.Invoke();
}

void ButtonListener::OnPointerClick(engine::PointerEventData&) {
    EventPointerClick.Invoke();
}

void ButtonListener::OnApplicationFocus(bool hasFocus) {
    // Raised even when nothing is pressed, so subscribers must accept an up without a down.
    if (!hasFocus) EventPointerUp.Invoke();
}

}  // namespace game
