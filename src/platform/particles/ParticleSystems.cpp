/*
 * Keeps a list of particle systems and simulates them in joining order from an engine hook. Add
 * and Remove keep each system's registered_ flag in step with the list, so a repeated call does
 * nothing. During a step, Remove only blanks the slot, which keeps the indices of the running loop
 * valid until Step compacts the list.
 */
#include "platform/particles/ParticleSystems.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/particles/ParticleSystem.h"

namespace engine {

void ParticleSystems::Install(Engine& engine) {
    engine.hooks().particles = [this, &engine] { Step(engine.timeState().deltaTime); };
}

void ParticleSystems::Step(float deltaTime) {
    stepping_ = true;
    // Systems that join during the pass (a collision handler activating one) start with the next frame.
    const size_t count = systems_.size();
    // Indexed rather than iterated, because an Add during Simulate may reallocate the vector.
    for (size_t i = 0; i < count; ++i)
        if (ParticleSystem* system = systems_[i]) system->Simulate(deltaTime);
    stepping_ = false;
    if (hasHoles_) {
        std::erase(systems_, nullptr);
        hasHoles_ = false;
    }
}

void ParticleSystems::Clear() {
    for (ParticleSystem* system : systems_)
        if (system) system->registered_ = false;
    systems_.clear();
    hasHoles_ = false;
}

void ParticleSystems::Add(ParticleSystem& system) {
    if (system.registered_) return;
    system.registered_ = true;
    systems_.push_back(&system);
}

void ParticleSystems::Remove(ParticleSystem& system) {
    if (!system.registered_) return;
    system.registered_ = false;
    auto it = std::find(systems_.begin(), systems_.end(), &system);
    if (it == systems_.end()) return;
    if (stepping_) {
        *it = nullptr;
        hasHoles_ = true;
    } else {
        systems_.erase(it);
    }
}

}  // namespace engine
