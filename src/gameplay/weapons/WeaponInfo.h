#pragma once

#include "framework/Prelude.h"

namespace game {

// One row of the weapon catalogue, also authored in every weapon and sword skin.
struct WeaponInfo {
    // Object template whose root carries the weapon; its name is the weapon's catalogue name.
    Ref<SceneObject> WeaponTemplate;
    // The model the weapon shop and the skin popup show; the holders do not read it.
    Ref<Transform> WeaponShopTemplate;
    // Local position under the holder's weapon root (player team only).
    Vector3 Position;
    float ShowWeaponTime = 0;  // seconds until the player's holder unblocks after a show
    float HideWeaponTime = 0;  // seconds given to the hide animation
    bool IsFocusTarget = false;

    void VisitFields(FieldVisitor& v) {
        v("WeaponTemplate", WeaponTemplate);
        v("WeaponShopTemplate", WeaponShopTemplate);
        v("Position", Position);
        v("ShowWeaponTime", ShowWeaponTime);
        v("HideWeaponTime", HideWeaponTime);
        v("IsFocusTarget", IsFocusTarget);
    }
};

}  // namespace game
