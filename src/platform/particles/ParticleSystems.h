#pragma once

#include <vector>

namespace engine {

class Engine;
class ParticleSystem;

// The engine's particle simulation: every particle system whose object is active in the scene, stepped once a frame
// with the scaled delta, after the animators (Engine::hooks().particles), in the order they became active.
class ParticleSystems {
public:
    void Install(Engine& engine);
    void Step(float deltaTime);
    // Forgets every system without touching it (the engine frees them next, without callbacks).
    void Clear();

private:
    friend class ParticleSystem;
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    std::vector<ParticleSystem*> systems_;
    // A system leaving during a step leaves a hole, closed when the step ends, so the pass never skips one.
    bool stepping_ = false;
    bool hasHoles_ = false;
};

}  // namespace engine
