#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace game {

// A group of particle systems replayed together.
class Effect : public Behaviour {
    ENGINE_TYPE(Effect, Behaviour)

public:
    // Each listed system starts again from the beginning, with its children.
    void Replay();
    // The list becomes every active particle system below this object.
    void ReloadParticleSystems();

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace game
