/*
 * Exposes the particle list to the field visitor under its name.
 */
#include "framework/core/effects/ParticleContainer.h"

namespace game {

void ParticleContainer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_particles", _particles);
}

}  // namespace game
