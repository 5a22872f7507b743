#pragma once

#include "framework/core/states/GameStateManager.h"

namespace game {

// The game's own state manager. Its scene object is named "GameStateManager", so GameStateManager::Instance()
// finds it; it adds the transitions this game needs.
class LocalGameStateManager : public GameStateManager {
    ENGINE_TYPE(LocalGameStateManager, GameStateManager)

public:
    void Initialize() override;
};

}  // namespace game
