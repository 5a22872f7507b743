#pragma once

#include "gameplay/weapons/WeaponControllerBase.h"

namespace game {

class WeaponSkinReward;

// The turret's holder: shows its fixed weapon at once and stays blocked, so it fires only through TryShot.
class TankWeaponController : public WeaponControllerBase {
    ENGINE_TYPE(TankWeaponController, WeaponControllerBase)

public:
    void Initialize() override;

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<WeaponSkinReward> _weapon;
};

}  // namespace game
