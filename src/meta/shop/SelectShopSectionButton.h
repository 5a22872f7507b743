#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "platform/ui/Button.h"

namespace game {

// A section's tab: a click asks for its section, and the active tab is drawn in front of the others.
class SelectShopSectionButton : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SelectShopSectionButton, Behaviour)

public:
    Event<> OnSectionButtonClicked;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;
    void SwitchActivity(bool isActive);

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Button> _selectSectionButton;
    Ref<SwitchableUiElementBase> _switchable;

private:
    void OnClick() { OnSectionButtonClicked.Invoke(); }
};

}  // namespace game
