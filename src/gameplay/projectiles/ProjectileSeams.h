#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace game {

// A projectile's calls into the props and bodies that are not built yet. One member per call; an empty one is logged
// and skipped (nothing activated, fattened, broken or cut). engine::Reset() empties them.
struct ProjectileSeams {
    // The ObstacleBase of the hit transform, if any: TryActivate().
    std::function<void(const Ref<Transform>& hitTransform)> ObstacleTryActivate;
    // The BreakableObject of the hit transform, if any: TriggerBreak().
    std::function<void(const Ref<Transform>& hitTransform)> BreakableTriggerBreak;
    // The FatnessComponent of the hit transform, if any: Damage(progress).
    std::function<void(const Ref<Transform>& hitTransform, float progress)> FatnessDamage;
    // The sliceable component of the body part, if any, cuts it with the knife.
    std::function<void(const Ref<Transform>& bodyPart, const Ref<Transform>& knife)> SliceBodyPart;

    static ProjectileSeams& Instance();
};

}  // namespace game
