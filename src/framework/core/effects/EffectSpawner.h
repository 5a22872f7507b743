#pragma once

#include "framework/core/effects/EffectSpawnInfo.h"
#include "framework/core/pools/PoolInitializeInfo.h"

namespace game {

// An effect a designer places: spawned at this object (EffectsUtils::Spawn), its pool filled ahead when the pool
// description asks for it. A source placed in the scene only marks the spot and is switched off.
class EffectSpawner : public Behaviour {
    ENGINE_TYPE(EffectSpawner, Behaviour)

public:
    const EffectSpawnInfo& Info() const { return info; }
    void Preload(bool isForce);

    void VisitFields(FieldVisitor& v) override;

    EffectSpawnInfo info;
    PoolInitializeInfo poolInitializeInfo = PoolInitializeInfo::Default();

protected:
    void Awake() override;
};

}  // namespace game
