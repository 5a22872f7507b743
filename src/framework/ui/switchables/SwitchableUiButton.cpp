/*
 * Gives the label the text and colour of the current state, after the base class has refreshed its
 * own part. Without a label only the base part is done.
 */
#include "framework/ui/switchables/SwitchableUiButton.h"

namespace game {

void SwitchableUiButton::Refresh(bool isActive) {
    SwitchableUiImage::Refresh(isActive);
    if (!_text) return;
    _text->SetText(isActive ? _enabledText : _disabledText);
    _text->SetColor(isActive ? _enabledColor : _disabledColor);
}

void SwitchableUiButton::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_text", _text);
    visitor("_enabledText", _enabledText);
    visitor("_disabledText", _disabledText);
    visitor("_enabledColor", _enabledColor);
    visitor("_disabledColor", _disabledColor);
}

}  // namespace game
