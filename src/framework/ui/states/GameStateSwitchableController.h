#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/core/states/GameState.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/states/GameStateSwitchableUiElement.h"

namespace game {

// While its screen is shown, shows the UI elements below it that belong to the current game state.
class GameStateSwitchableController : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(GameStateSwitchableController, Behaviour)

public:
    // Collects the elements below it that are active at that moment.
    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;
    void ApplyState(GameState state);

private:
    std::vector<Ref<GameStateSwitchableUiElement>> _switchableUiElements;
};

}  // namespace game
