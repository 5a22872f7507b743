#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/states/ChangeGameStateButton.h"
#include "framework/ui/switchables/SwitchableUiImage.h"

namespace game {

// A menu-panel button tied to the game state its ChangeGameStateButton sets: selected when the game is in that
// state or when clicked; its toggle shows the selection.
class MenuPanelButton : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(MenuPanelButton, Behaviour)

public:
    // Raised at every click, also on a button already selected.
    Event<Ref<MenuPanelButton>> OnSelected;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override;
    void Hide() override {}

    void SwitchSelectionActivity(bool isActive);
    bool IsSelected() const { return _isSelected; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    void Refresh();

    Ref<SwitchableUiImage> _selectSwitchableUiImage;
    Ref<ChangeGameStateButton> _changeGameStateButton;
    bool _isSelected = false;
};

}  // namespace game
