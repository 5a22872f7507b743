/*
 * Keeps the selection exclusive by listening to each button's OnSelected and to the game state.
 * The subscriptions are made in Show and dropped in Hide, so _menuPanelButtons must not change in
 * between, or a removed button would keep its handler.
 */
#include "framework/ui/popups/MenuPanelPopupBase.h"

#include "framework/core/states/GameStateManager.h"

namespace game {

void MenuPanelPopupBase::Show() {
    Super::Show();
    // Show may run on a shown popup: one subscription each, never two.
    Unsubscribe();
    GameStateManager::Instance()->OnGameStateChanged.Add(this, &MenuPanelPopupBase::OnGameStateChanged);
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        if (button) button->OnSelected.Add(this, &MenuPanelPopupBase::OnButtonSelected);
}

void MenuPanelPopupBase::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    Unsubscribe();
}

void MenuPanelPopupBase::HideAllPanels() {
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        if (button) button->SwitchSelectionActivity(false);
}

void MenuPanelPopupBase::Unsubscribe() {
    // With no manager left there is nothing to remove from it, but the buttons below are still
    // unsubscribed.
    if (GameStateManager::HasInstance())
        if (Ref<GameStateManager> manager = GameStateManager::Instance())
            manager->OnGameStateChanged.Remove(this, &MenuPanelPopupBase::OnGameStateChanged);
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        if (button) button->OnSelected.Remove(this, &MenuPanelPopupBase::OnButtonSelected);
}

void MenuPanelPopupBase::OnButtonSelected(Ref<MenuPanelButton> button) {
    // The clicked button has already selected itself and is cleared here with the rest, so it must
    // be selected again afterwards.
    HideAllPanels();
    if (button) button->SwitchSelectionActivity(true);
}

void MenuPanelPopupBase::OnGameStateChanged(GameState state) {
    // Other states leave the selection as it is.
    if (state == GameState::Menu) HideAllPanels();
}

void MenuPanelPopupBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_menuPanelButtons", _menuPanelButtons);
}

}  // namespace game
