#pragma once

#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "platform/ui/Button.h"

namespace game {

// Switches a button on or off: its component, its interactable flag or its object, as the type says.
class SwitchableUiButtonElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiButtonElement, SwitchableUiElementBase)

public:
    enum class SwitchType { None = 0, Enabling = 1, Interactable = 2, Activity = 3 };

    void SwitchActivity(bool isActive) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<engine::Button> _button;
    SwitchType _switchType = SwitchType::None;
};

}  // namespace game

template <>
struct engine::EnumNames<game::SwitchableUiButtonElement::SwitchType> {
    static constexpr EnumValue values[] = {{"None", 0}, {"Enabling", 1}, {"Interactable", 2}, {"Activity", 3}};
};
