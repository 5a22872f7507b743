#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "gameplay/levels/LevelTypes.h"

namespace game {

class LevelBase;
class Player;

// The level's calls into the player's weapon holder, which the weapons code builds. One member per call; an empty
// one is logged and skipped (no weapon, nothing to unblock). engine::Reset() empties them.
struct LevelSeams {
    using WeaponHandler = std::function<void(Ref<Object> weapon)>;

    // PlayerWeaponController.OnWeaponChanged += handler (the level is the owner that the removal names).
    std::function<void(const Ref<Player>& player, const Ref<LevelBase>& owner, WeaponHandler handler)>
        PlayerWeaponControllerOnWeaponChangedAdd;
    // PlayerWeaponController.OnWeaponChanged -= the owner's handler.
    std::function<void(const Ref<Player>& player, const Ref<LevelBase>& owner)>
        PlayerWeaponControllerOnWeaponChangedRemove;
    // PlayerWeaponController.CurrentWeapon; null when the holder holds none.
    std::function<Ref<Object>(const Ref<Player>& player)> PlayerWeaponControllerCurrentWeapon;
    // The held weapon's tutorial type.
    std::function<LevelTutorialType(const Ref<Object>& weapon)> WeaponTutorialType;
    // PlayerWeaponController.IsBlockWeapon = value.
    std::function<void(const Ref<Player>& player, bool value)> PlayerWeaponControllerSetIsBlockWeapon;

    static LevelSeams& Instance();
};

}  // namespace game
