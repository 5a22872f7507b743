#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace game {

class ISkinReward;

// The level flow's call into the weapons popup not built yet. An empty one is logged and skipped: no popup, and
// the choice counts as made at once with no weapon. engine::Reset() empties it.
struct LevelFlowSeams {
    // The start-weapon popup's choice: the chosen weapon skin reward and its id, or null and empty.
    using WeaponChoice = std::function<void(Ref<ISkinReward> reward, const std::string& id)>;

    // WeaponsManager.ShowStartWeaponsPopup(onChosen).
    std::function<void(WeaponChoice onChosen)> WeaponsManagerShowStartWeaponsPopup;

    static LevelFlowSeams& Instance();
};

}  // namespace game
