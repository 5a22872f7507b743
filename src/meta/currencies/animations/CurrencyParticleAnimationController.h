#pragma once

#include "framework/core/effects/EffectSpawner.h"
#include "meta/currencies/animations/CurrencyAnimationControllerBase.h"
#include "meta/currencies/animations/CurrencyParticleAnimationSettings.h"

namespace game {

// Spawns the settings' particle effect (a pooled copy) and steers it to the target; the first drop of its live
// count is the first hit, the count reaching 0 the end.
class CurrencyParticleAnimationController : public CurrencyAnimationControllerBase {
    ENGINE_TYPE(CurrencyParticleAnimationController, CurrencyAnimationControllerBase)

public:
    Ref<EffectSpawner> _particleSpawner;

    void Play(const CurrencyAnimationSpawnInfo& info, const Ref<CurrencyAnimationSettingsBase>& settings,
              Callback animationCallback, Callback firstCollideCallback) override;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
