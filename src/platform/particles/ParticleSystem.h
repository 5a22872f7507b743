#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/particles/Particle.h"
#include "platform/physics/Collider.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 30;

    void VisitFields(FieldVisitor& v) {
        v("time", time);
        v("count", count);
    }
};

// Particles that enter one of the colliders die there, and the system's object hears OnParticleCollision(other)
// once per particle, with the collider's object as other.
struct ParticleCollisionModule {
    bool enabled = false;
    std::vector<Ref<Collider>> colliders;

    void VisitFields(FieldVisitor& v) {
        v("enabled", enabled);
        v("colliders", colliders);
    }
};

// A particle emitter, simulated headless: its particles are points with a velocity and a lifetime in world space,
// born at the system's position moving along its forward axis, moved in scaled time once a frame after the
// animators. Only a system whose object is active in the scene is simulated; deactivating its object stops it
// and clears its particles, and activating it plays it again when playOnAwake is set (a pooled copy starts fresh).
class ParticleSystem final : public Component {
    ENGINE_TYPE(ParticleSystem, Component)

public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    // Playback. withChildren applies the call to every particle system below this one as well.
    // Starts a stopped or fading system from the beginning of its cycle; a system that is emitting goes on.
    void Play(bool withChildren = true);
    // StopEmitting: no new particles, the live ones live out their lifetimes and isPlaying turns false with the
    // last of them. StopEmittingAndClear: everything ends at once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles; playing and emitting go on as they were.
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Main module
    float duration() const { return duration_; }
    void SetDuration(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds);
    float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed);
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);

    // Emission: a steady rate per second of the cycle, plus bursts; never more than maxParticles alive.
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float rate);
    const std::vector<ParticleBurst>& bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }

    ParticleCollisionModule& collision() { return collision_; }

    // Live particles, oldest first. GetParticles copies as many as fit and returns that count; SetParticles
    // replaces the live particles with the first `size` of the given ones (at most maxParticles).
    int GetParticles(std::span<Particle> particles) const;
    void SetParticles(std::span<const Particle> particles, int size);
    void SetParticles(std::span<const Particle> particles) {
        SetParticles(particles, static_cast<int>(particles.size()));
    }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AfterFieldsWritten() override;

private:
    friend class ParticleSystems;

    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);

    void Simulate(float deltaTime);
    void Move(float deltaTime);
    void Emit(float deltaTime);
    void EmitBursts(float from, float to);
    void EmitParticles(int count);
    bool Collides(const Vector3& from, const Vector3& to, Ref<Collider>& hit) const;
    void ReportCollisions();

    // The defaults, which also replace a NaN that content wrote.
    static constexpr float kDefaultDuration = 5, kDefaultStartLifetime = 5, kDefaultStartSpeed = 5,
                           kDefaultRateOverTime = 10;

    float duration_ = kDefaultDuration;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = kDefaultStartLifetime;
    float startSpeed_ = kDefaultStartSpeed;
    int maxParticles_ = 1000;
    float rateOverTime_ = kDefaultRateOverTime;
    std::vector<ParticleBurst> bursts_;
    ParticleCollisionModule collision_;

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    std::vector<Particle> particles_;
    // Colliders hit in this step, reported once the particles are settled.
    std::vector<Ref<Collider>> hits_;
    bool registered_ = false;
};

}  // namespace engine
