#pragma once

#include "framework/Prelude.h"

namespace game {

class WeaponBase;

// A drag profile of the body parts meant for one weapon.
struct RagdollInfo {
    Ref<WeaponBase> Weapon;
    float Drag = 0;
    float AngularDrag = 0;

    void VisitFields(FieldVisitor& v);
};

}  // namespace game
