/*
 * Turns a click into an onClick event, but only while CanReact() holds.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (CanReact()) onClick_.Invoke();
}

}  // namespace engine
