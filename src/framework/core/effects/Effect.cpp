/*
 * Restarts the listed particle systems and can rebuild that list from the hierarchy.
 */
#include "framework/core/effects/Effect.h"

namespace game {

void Effect::Replay() {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (!system) continue;
        // Stop comes first so that Play begins a new run instead of continuing the current one.
        system->Stop();
        system->Play(true);
    }
}

void Effect::ReloadParticleSystems() {
    particleSystems.clear();
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) particleSystems.emplace_back(system);
}

void Effect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("particleSystems", particleSystems);
}

}  // namespace game
