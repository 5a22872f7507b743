#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace game {

class ISkinReward;

// The level flow's calls into the screens and the weapons popup not built yet, which other code builds. One member per
// call, named after it. An empty one is logged and skipped: no screen, no reward, no popup; one that would call
// back counts as done at once. engine::Reset() empties them.
struct LevelFlowSeams {
    using Callback = std::function<void()>;
    // The start-weapon popup's choice: the chosen weapon skin reward and its id, or null and empty.
    using WeaponChoice = std::function<void(Ref<ISkinReward> reward, const std::string& id)>;

    // ScreensManager.ShowScreen<WinScreen>(new WinScreenInfo { Reward = reward }).
    std::function<void(const Ref<ISkinReward>& reward)> ScreensManagerShowWinScreen;
    // ScreensManager.ShowScreen<LoseScreen>(), no show data.
    Callback ScreensManagerShowLoseScreen;
    // ScreensManager.GetCurrentScreen is the GameScreen.
    std::function<bool()> ScreensManagerIsGameScreenCurrent;
    // ScreensManager.HideScreen<GameScreen>().
    Callback ScreensManagerHideGameScreen;
    // WeaponsManager.ShowStartWeaponsPopup(onChosen).
    std::function<void(WeaponChoice onChosen)> WeaponsManagerShowStartWeaponsPopup;

    static LevelFlowSeams& Instance();
};

}  // namespace game
