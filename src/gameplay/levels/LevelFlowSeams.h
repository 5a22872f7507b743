#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace game {

class ISkinReward;

// The level flow's calls into the screens not built yet, which other code builds. One member per
// call, named after it. An empty one is logged and skipped: no screen, no reward; one that would call
// back counts as done at once. engine::Reset() empties them.
struct LevelFlowSeams {
    using Callback = std::function<void()>;

    // ScreensManager.ShowScreen<WinScreen>(new WinScreenInfo { Reward = reward }).
    std::function<void(const Ref<ISkinReward>& reward)> ScreensManagerShowWinScreen;
    // ScreensManager.ShowScreen<LoseScreen>(), no show data.
    Callback ScreensManagerShowLoseScreen;
    // ScreensManager.GetCurrentScreen is the GameScreen.
    std::function<bool()> ScreensManagerIsGameScreenCurrent;
    // ScreensManager.HideScreen<GameScreen>().
    Callback ScreensManagerHideGameScreen;

    static LevelFlowSeams& Instance();
};

}  // namespace game
