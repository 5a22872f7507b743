#pragma once

#include "framework/Prelude.h"

namespace game {

// The one celebration effect of a finished level: the last one created is the one played.
class CompleteParticles : public Behaviour {
    ENGINE_TYPE(CompleteParticles, Behaviour)

public:
    static Ref<CompleteParticles> Instance();

    // Plays (true) or stops (false) the particle system; nothing without one.
    void SetActiveParticles(bool isActive);

    void VisitFields(FieldVisitor& v) override;

    Ref<ParticleSystem> particle;

protected:
    void Awake() override;
};

}  // namespace game
