/*
 * Declares a switchable element that holds a text with a colour pair and a string pair, and a type
 * that says which pairs a switch applies.
 */
#pragma once

#include <string>

#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "platform/ui/Text.h"

namespace game {

// Switches a text's colour (bit 1 of the type), its string (bit 2), or both (content writes 3).
class SwitchableUiTextElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiTextElement, SwitchableUiElementBase)

public:
    enum class SwitchType { None = 0, Color = 1, Text = 2 };

    SwitchType Type() const { return _type; }
    const Ref<engine::Text>& Text() const { return _text; }

    void SwitchActivity(bool isActive) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<engine::Text> _text;
    SwitchType _type = SwitchType::None;
    // Both colours start white, so a type with the colour bit turns the text white in either state
    // until they are set.
    Color _enableColor = Color::white();
    Color _disableColor = Color::white();
    std::string _enableText;
    std::string _disableText;
};

}  // namespace game

template <>
struct engine::EnumNames<game::SwitchableUiTextElement::SwitchType> {
    static constexpr EnumValue values[] = {{"None", 0}, {"Color", 1}, {"Text", 2}};
};
