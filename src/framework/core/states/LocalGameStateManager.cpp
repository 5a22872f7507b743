#include "framework/core/states/LocalGameStateManager.h"

#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/screens/GameScreen.h"

namespace game {

void LocalGameStateManager::Initialize() {
    GameStateManager::Initialize();
    // Leaving the weapon shop for the menu brings the game screen back.
    RegisterState(game::GameState::Menu, std::vector<game::GameState>{game::GameState::Guns},
                  [] { ScreensManager::Instance()->ShowScreen<GameScreen>(); });
}

}  // namespace game
