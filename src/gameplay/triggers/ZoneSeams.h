#pragma once

#include <functional>

#include "gameplay/triggers/TutorialType.h"

namespace game {

// The zones' calls into the game and tutorial screens, which are not built yet. One member per call; an empty one
// is logged and skipped (no screen changes). engine::Reset() empties them.
struct ZoneSeams {
    // GameScreen.SetActiveMinigun(isActive): the rampage mode of the game screen.
    std::function<void(bool isActive)> GameScreenSetActiveMinigun;
    // ScreensManager.ShowScreen of the tutorial screen with a TutorialShowInfo of this type.
    std::function<void(TutorialType type)> ShowTutorialScreen;
    // ScreensManager.ShowScreen of the game screen.
    std::function<void()> ShowGameScreen;

    static ZoneSeams& Instance();
};

}  // namespace game
