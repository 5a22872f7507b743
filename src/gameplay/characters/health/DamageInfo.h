#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/health/DamageType.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// One hit: authored in part on weapons and projectiles, the rest filled when the hit happens.
struct DamageInfo {
    game::DamageType DamageType = game::DamageType::None;
    float Damage = 0;
    // Strength of the push given to the body.
    float Force = 0;
    // How hard the pieces of a cut body fly apart.
    float SliceForce = 0;
    // Shape of the ragdoll push: z scales an extra share of the push direction, y adds an upward share.
    Vector3 AdditionalDirection;
    bool UseTimeScaleOnKill = false;
    // The hit takes all remaining health.
    bool IsOneShot = false;
    Vector3 ForceDirection;
    Vector3 HitPoint;
    // The body part that takes the push; without one no ragdoll push is applied.
    Ref<engine::Rigidbody> HitRigidbody;

    void VisitFields(FieldVisitor& v) {
        v("DamageType", DamageType);
        v("Damage", Damage);
        v("Force", Force);
        v("SliceForce", SliceForce);
        v("AdditionalDirection", AdditionalDirection);
        v("UseTimeScaleOnKill", UseTimeScaleOnKill);
        v("IsOneShot", IsOneShot);
        v("ForceDirection", ForceDirection);
        v("HitPoint", HitPoint);
        v("HitRigidbody", HitRigidbody);
    }
};

}  // namespace game
