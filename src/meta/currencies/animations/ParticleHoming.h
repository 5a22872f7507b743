#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

// Steers the live particles of its system toward a target every frame, in scaled time, and reports the live count
// as it drops (the particles die at the target).
class ParticleHoming : public Behaviour {
    ENGINE_TYPE(ParticleHoming, Behaviour)

public:
    Event<SceneObject&> OnCollide;
    // The live count dropped (raised before the new count is stored).
    Event<> OnParticlesDecrease;
    // The live count reached 0.
    Event<> OnParticlesEmpty;

    Ref<Transform> _target;
    float _speed = 150;
    float _maxSpeed = 1200;
    float _homingDelay = 10;
    float _minVelocity = 0;
    Ref<ParticleSystem> _system;

    Ref<Transform> Target() const { return _target; }
    void SetTarget(Ref<Transform> target) { _target = target; }
    int AliveParticles() const { return _aliveParticles; }
    void SetAliveParticles(int value);

    // One homing step over the live particles with this frame time.
    void Step(float deltaTime);

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    // A copy switched off (returned to its pool) shows no particles any more: the count drops to 0, so whoever
    // waits for the last one is not left waiting.
    void OnDisable() override;
    void LateUpdate() override;
    void OnParticleCollision(SceneObject& other) override;

private:
    std::vector<engine::Particle> _particles;
    int _aliveParticles = 0;
};

}  // namespace game
