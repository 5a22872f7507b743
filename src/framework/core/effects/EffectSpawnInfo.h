#pragma once

#include "framework/Prelude.h"

namespace game {

// What to spawn and how long it lives. The source is a particle system on an object template, or one placed in a
// scene to mark where the effect shows.
struct EffectSpawnInfo {
    Ref<ParticleSystem> SourceEffect;
    bool UseSourceTransform = true;
    bool ShouldAutoDestroy = true;
    float LifeTime = 5;
    // The lifetime runs in real time, also at time scale 0.
    bool IsUnscaled = false;

    void VisitFields(FieldVisitor& v) {
        v("SourceEffect", SourceEffect);
        v("UseSourceTransform", UseSourceTransform);
        v("ShouldAutoDestroy", ShouldAutoDestroy);
        v("LifeTime", LifeTime);
        v("IsUnscaled", IsUnscaled);
    }
};

}  // namespace game
