#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace game {

// The particle systems of an effect that its users reach through the spawn handle.
class ParticleContainer : public Behaviour {
    ENGINE_TYPE(ParticleContainer, Behaviour)

public:
    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace game
