/*
 * Gives one text its on or off look, writing the colour, the string, both or neither as the type's
 * bits ask.
 */
#include "framework/ui/switchables/SwitchableUiTextElement.h"

#include "framework/ui/RequiredField.h"

namespace game {

void SwitchableUiTextElement::SwitchActivity(bool isActive) {
    if (!RequiredField(*this, _text, "_text")) return;
    // With type 2 only the string test passes (2 & 1 is 0), so the text keeps its own colour.
    const int bits = static_cast<int>(_type);
    if (bits & static_cast<int>(SwitchType::Color)) _text->SetColor(isActive ? _enableColor : _disableColor);
    if (bits & static_cast<int>(SwitchType::Text)) _text->SetText(isActive ? _enableText : _disableText);
}

void SwitchableUiTextElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_text", _text);
    visitor("_type", _type);
    visitor("_enableColor", _enableColor);
    visitor("_disableColor", _disableColor);
    visitor("_enableText", _enableText);
    visitor("_disableText", _disableText);
}

}  // namespace game
