/*
 * Decides at each show whether the weapon-shop entry is on, judged by the current level's game
 * mode, and lets a caller switch the level progress and the HUD off and on together.
 */
#include "gameplay/screens/GameScreen.h"

#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

namespace {
constexpr const char* SwordGameMode = "sword";
}  // namespace

void GameScreen::Show() {
    Super::Show();
    Ref<LevelBase> level = LevelsManager::ExistingCurrentLevel();
    // With no level the entry is switched on, as for a level of another mode.
    _weaponsShopSwitcher.SwitchActivity(!level || level->LevelGameMode() != SwordGameMode);
}

void GameScreen::SetActiveMinigun(bool isActive) {
    if (_levelProgressUiComponent) {
        if (isActive) {
            _levelProgressUiComponent->Hide();
        } else {
            _levelProgressUiComponent->Show();
        }
    }
    // The HUD is a separate screen; when there is none, only the progress part changes.
    Ref<ScreenBase> hud = ScreensManager::Instance()->GetUniversalScreen<ScreenBase>();
    if (!hud) return;
    if (isActive) {
        hud->Hide(nullptr);
    } else {
        hud->Show();
    }
}

void GameScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_levelProgressUiComponent", _levelProgressUiComponent);
    v("_weaponsShopSwitcher", _weaponsShopSwitcher);
}

}  // namespace game
