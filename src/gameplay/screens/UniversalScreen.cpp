#include "gameplay/screens/UniversalScreen.h"

#include "gameplay/levels/LevelsManager.h"

namespace game {

namespace {
constexpr const char* MainKey = "Main";
}  // namespace

void UniversalScreen::Show() {
    CommonUniversalScreen::Show();
    Ref<LevelBase> level = LevelsManager::ExistingCurrentLevel();
    // One subscription per level does what one per show would: the panel only comes back.
    if (!level || level == _followedLevel) return;
    _followedLevel = level;
    level->OnLevelFinished.Add(this, &UniversalScreen::CurrentLevelOnLevelFinished);
}

void UniversalScreen::GameStateChanged(GameState newState) {
    CommonUniversalScreen::GameStateChanged(newState);
    if (newState == GameState::Menu || newState == GameState::Game)
        SwitchPanelActivity(MainKey, newState != GameState::Game);
}

void UniversalScreen::CurrentLevelOnLevelFinished(bool isWin) {
    if (isWin) SwitchPanelActivity(MainKey, true);
}

}  // namespace game
