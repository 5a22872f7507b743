#pragma once

#include <vector>

#include "framework/core/states/GameState.h"
#include "framework/ui/popups/MenuPanelButton.h"
#include "framework/ui/screens/PopupBase.h"

namespace game {

// A row of menu-panel buttons of which at most one is selected; all are deselected when the game returns to the
// menu. It follows the buttons and the game state only while shown.
class MenuPanelPopupBase : public PopupBase {
    ENGINE_TYPE(MenuPanelPopupBase, PopupBase)

public:
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;
    void HideAllPanels();

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<MenuPanelButton>> _menuPanelButtons;

private:
    void Unsubscribe();
    void OnButtonSelected(Ref<MenuPanelButton> button);
    void OnGameStateChanged(GameState state);
};

}  // namespace game
