#pragma once

#include "gameplay/levels/LevelBase.h"
#include "gameplay/screens/CommonUniversalScreen.h"

namespace game {

// The game's HUD: the money panel is put away while playing and brought back in the menu and for a win's reward.
class UniversalScreen : public CommonUniversalScreen {
    ENGINE_TYPE(UniversalScreen, CommonUniversalScreen)

public:
    void Show() override;
    void GameStateChanged(GameState newState) override;

private:
    void CurrentLevelOnLevelFinished(bool isWin);

    // The level whose finish it follows; the subscription lives as long as that level.
    Ref<LevelBase> _followedLevel;
};

}  // namespace game
