/*
 * Keeps Click subscribed to the button from Show to Hide; Create has to run first so that an unset
 * button can be found.
 */
#include "framework/ui/buttons/ButtonBase.h"

#include "framework/ui/RequiredField.h"

namespace game {

void ButtonBase::Create() {
    // A button set by content is kept.
    if (!button) button = GetComponent<engine::Button>();
}

void ButtonBase::Show() {
    if (RequiredField(*this, button, "button")) button->onClick().Add(this, &ButtonBase::Click);
}

void ButtonBase::Hide() {
    if (button) button->onClick().Remove(this, &ButtonBase::Click);
}

void ButtonBase::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("button", button);
}

}  // namespace game
