#pragma once

#include "platform/math/Vector3.h"

namespace engine {

// One live particle, in world space. Written back through ParticleSystem::SetParticles, a remaining lifetime of 0
// or less ends the particle at the next step.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
};

}  // namespace engine
