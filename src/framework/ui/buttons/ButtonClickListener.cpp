/*
 * Subscribes in OnEnable and removes the same object and method in OnDisable, so enabling again
 * does not add a second send per click.
 */
#include "framework/ui/buttons/ButtonClickListener.h"

#include "framework/ui/RequiredField.h"

#include "framework/core/events/EventsManager.h"

namespace game {

void ButtonClickListener::OnEnable() {
    if (RequiredField(*this, _button, "_button")) _button->onClick().Add(this, &ButtonClickListener::OnClick);
}

void ButtonClickListener::OnDisable() {
    // An empty _button was already reported in OnEnable, so it is passed over quietly here.
    if (_button) _button->onClick().Remove(this, &ButtonClickListener::OnClick);
}

void ButtonClickListener::OnClick() {
    EventsManager::Instance().Send(_key);
}

void ButtonClickListener::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_key", _key);
    visitor("_button", _button);
}

}  // namespace game
