#pragma once

#include "framework/Prelude.h"
#include "meta/currencies/animations/ParticleHoming.h"

namespace game {

// The particle template of a currency particle animation: its system and the steering beside it.
class CurrencyParticle : public Behaviour {
    ENGINE_TYPE(CurrencyParticle, Behaviour)

public:
    Ref<ParticleSystem> MainParticle() const { return _mainParticle; }
    Ref<game::ParticleHoming> ParticleHoming() const { return _particleHoming; }

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("MainParticle", _mainParticle);
        v("ParticleHoming", _particleHoming);
    }

    Ref<ParticleSystem> _mainParticle;
    Ref<game::ParticleHoming> _particleHoming;
};

}  // namespace game
