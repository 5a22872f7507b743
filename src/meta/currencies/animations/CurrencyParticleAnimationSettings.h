#pragma once

#include <string>

#include "framework/haptics/ImpactFeedback.h"
#include "meta/currencies/animations/CurrencyAnimationSettingsBase.h"
#include "meta/currencies/animations/CurrencyParticle.h"

namespace game {

// One particle effect whose particles home in on the counter; each frame in which some arrive bounces the counter
// and plays the collide sound and haptic.
class CurrencyParticleAnimationSettings : public CurrencyAnimationSettingsBase {
    ENGINE_TYPE(CurrencyParticleAnimationSettings, CurrencyAnimationSettingsBase)

public:
    Ref<CurrencyParticle> Particle;
    std::string CollideSound;
    ImpactFeedback CollideImpactFeedback = ImpactFeedback::Light;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("Particle", Particle);
        v("CollideSound", CollideSound);
        v("CollideImpactFeedback", CollideImpactFeedback);
    }
};

}  // namespace game
