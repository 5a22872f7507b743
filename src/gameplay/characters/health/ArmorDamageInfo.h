#pragma once

#include "framework/Prelude.h"

namespace game {

// A hit on a worn shield, authored on projectiles; the projectile fills its direction and point.
struct ArmorDamageInfo {
    float PuppetForce = 0;
    float ArmorForce = 0;
    Vector3 AdditionalDirectionForce;
    Vector3 DirectionForce;
    Vector3 HitPoint;

    void VisitFields(FieldVisitor& v) {
        v("PuppetForce", PuppetForce);
        v("ArmorForce", ArmorForce);
        v("AdditionalDirectionForce", AdditionalDirectionForce);
        v("DirectionForce", DirectionForce);
        v("HitPoint", HitPoint);
    }
};

}  // namespace game
