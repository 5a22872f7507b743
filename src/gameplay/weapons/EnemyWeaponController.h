#pragma once

#include "gameplay/weapons/WeaponControllerBase.h"

namespace game {

// An enemy's holder adds nothing to the base.
class EnemyWeaponController : public WeaponControllerBase {
    ENGINE_TYPE(EnemyWeaponController, WeaponControllerBase)
};

}  // namespace game
