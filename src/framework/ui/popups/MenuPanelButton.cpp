/*
 * Keeps one selected flag and redraws the toggle from it. Initialize gives the toggle its click
 * and state callbacks, so it must run before clicks can select the button; Show then sets the flag
 * from the current game state.
 */
#include "framework/ui/popups/MenuPanelButton.h"

#include "framework/core/states/GameStateManager.h"
#include "framework/ui/RequiredField.h"

namespace game {

void MenuPanelButton::Initialize(const ScreenBaseShowInfoPtr&) {
    if (!RequiredField(*this, _selectSwitchableUiImage, "_selectSwitchableUiImage")) return;
    Ref<MenuPanelButton> self(this);
    _selectSwitchableUiImage->Initialize(
        [self] {
            if (!self) return;
            // Selected before the event is raised, so a handler that clears a whole row has the
            // last word on the flag.
            self->SwitchSelectionActivity(true);
            self->OnSelected.Invoke(self);
        },
        [self] { return self && self->_isSelected; });
}

void MenuPanelButton::Show() {
    // Without the state button the earlier selection stays and is only redrawn.
    if (RequiredField(*this, _changeGameStateButton, "_changeGameStateButton"))
        _isSelected = GameStateManager::Instance()->GameState() == _changeGameStateButton->SwitchState();
    Refresh();
}

void MenuPanelButton::SwitchSelectionActivity(bool isActive) {
    _isSelected = isActive;
    Refresh();
}

void MenuPanelButton::Refresh() {
    if (_selectSwitchableUiImage) _selectSwitchableUiImage->Refresh(_isSelected);
}

void MenuPanelButton::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_selectSwitchableUiImage", _selectSwitchableUiImage);
    visitor("_changeGameStateButton", _changeGameStateButton);
}

}  // namespace game
