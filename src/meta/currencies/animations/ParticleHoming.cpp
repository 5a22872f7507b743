/*
 * Steers the live particles of a system towards a target after each frame's update and raises
 * events when their number falls or reaches 0. Other code can treat those events as arrivals.
 */
#include "meta/currencies/animations/ParticleHoming.h"

#include <cmath>
#include <span>

namespace game {

void ParticleHoming::SetAliveParticles(int value) {
    if (value == _aliveParticles) return;
    // Raised while the old count is still stored. A fall from 5 to 0 raises the decrease first,
    // then the empty event.
    if (value < _aliveParticles) OnParticlesDecrease.Invoke();
    _aliveParticles = value;
    if (value == 0) OnParticlesEmpty.Invoke();
}

void ParticleHoming::Start() {
    if (!_target) _target = Ref<Transform>(&transform());
}

void ParticleHoming::OnEnable() {
    if (_system) SetAliveParticles(_system->particleCount());
}

// Switching off counts as losing all particles, so listeners waiting for the end are still told.
void ParticleHoming::OnDisable() { SetAliveParticles(0); }

void ParticleHoming::LateUpdate() { Step(Time::deltaTime()); }

void ParticleHoming::Step(float deltaTime) {
    if (!_system) return;
    if (_particles.empty()) _particles.resize(static_cast<size_t>(std::max(_system->maxParticles(), 0)));
    const int alive = _system->GetParticles(std::span<engine::Particle>(_particles));
    SetAliveParticles(alive);
    if (alive == 0) return;
    const Vector3 target = _target ? _target->position() : transform().position();
    // Squared distance from the emitter to the target, the yardstick for each particle's own
    // distance below.
    const float s = (target - transform().position()).sqrMagnitude() + 0.001f;
    // The small addend avoids dividing by 0. A frame of 0.02 with a delay of 4 gives about 0.5.
    const float t = deltaTime / (_homingDelay + 0.0001f) * 100.0f;
    for (int i = 0; i < alive; ++i) {
        engine::Particle& particle = _particles[static_cast<size_t>(i)];
        const Vector3 d = target - particle.position;
        const float q = d.sqrMagnitude();
        const float a = Vector3::Dot(particle.velocity.normalized(), d.normalized());
        // The pull grows with progress and with a heading towards the target. With s at 100, q at
        // 36 and a at 1 it is 64 * 2.001, about 128; _minVelocity is the floor.
        const float f = std::max(std::abs(s - q) * (a + 1.001f), _minVelocity);
        const Vector3 steered = particle.velocity + d * (f * _speed * 0.01f);
        particle.velocity = Vector3::ClampMagnitude(Vector3::Slerp(particle.velocity, steered, t), _maxSpeed);
    }
    _system->SetParticles(std::span<const engine::Particle>(_particles), alive);
}

void ParticleHoming::OnParticleCollision(SceneObject& other) { OnCollide.Invoke(other); }

void ParticleHoming::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_target", _target);
    v("_speed", _speed);
    v("_maxSpeed", _maxSpeed);
    v("_homingDelay", _homingDelay);
    v("_minVelocity", _minVelocity);
    v("_system", _system);
}

}  // namespace game
