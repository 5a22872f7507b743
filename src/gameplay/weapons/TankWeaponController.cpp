/*
 * Takes the weapon to hold from a skin reward and hands its row to the base controller during
 * Initialize.
 */
#include "gameplay/weapons/TankWeaponController.h"

#include "meta/skins/WeaponSkinReward.h"

namespace game {

void TankWeaponController::Initialize() {
    WeaponControllerBase::Initialize();
    // An unassigned reward, missing skin info and skin info of another type all end as null, so
    // one check covers them.
    const auto* skinInfo = _weapon ? dynamic_cast<const WeaponSkinInfo*>(_weapon->SkinInfo()) : nullptr;
    if (!skinInfo) {
        Debug::LogError("TankWeaponController " + sceneObject().name() + ": field '_weapon' has no weapon row");
        return;
    }
    SetWeapon(skinInfo->WeaponInfo, true, nullptr);
}

void TankWeaponController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_weapon", _weapon);
}

}  // namespace game
