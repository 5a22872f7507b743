/*
 * Applies an on or off value to the button in the one way that _switchType selects, and does
 * nothing when the button is missing.
 */
#include "framework/ui/switchables/SwitchableUiButtonElement.h"

#include "framework/ui/RequiredField.h"

namespace game {

void SwitchableUiButtonElement::SwitchActivity(bool isActive) {
    if (!RequiredField(*this, _button, "_button")) return;
    switch (_switchType) {
        case SwitchType::Enabling:
            _button->SetEnabled(isActive);
            break;
        case SwitchType::Interactable:
            _button->SetInteractable(isActive);
            break;
        // Acts on the whole object, so the button disappears along with its children.
        case SwitchType::Activity:
            _button->sceneObject().SetActive(isActive);
            break;
        // The default type: the button is left as it is.
        case SwitchType::None:
            break;
    }
}

void SwitchableUiButtonElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_button", _button);
    visitor("_switchType", _switchType);
}

}  // namespace game
