#include "framework/core/states/LocalGameStateManager.h"

#include "framework/core/states/GameStateSeams.h"

namespace game {

void LocalGameStateManager::Initialize() {
    GameStateManager::Initialize();
    // Leaving the weapon shop for the menu brings the game screen back.
    RegisterState(game::GameState::Menu, std::vector<game::GameState>{game::GameState::Guns},
                  [] { GameStateSeams::ShowGameScreen(); });
}

}  // namespace game
