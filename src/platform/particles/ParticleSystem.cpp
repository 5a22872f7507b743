/*
 * Emits, moves and ends particles, and tells the components of its own object about collisions.
 * Two flags drive it: emitting_ means new particles are born, and playing_ means steps are
 * simulated, which goes on after emission ends until the last particle is gone. Simulate moves the
 * old particles, emits new ones and then reports the hits that Move gathered in hits_. The setters
 * keep the settings in range, and AfterFieldsWritten brings directly written fields back under the
 * same rules.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/particles/ParticleSystems.h"
#include "platform/physics/Physics.h"

namespace engine {

namespace {
// A cycle shorter than this would make a frame emit its bursts many times over.
constexpr float kMinDuration = 0.05f;
// A lifetime within this of zero has run out (sums of frame deltas are not exact).
constexpr float kLifetimeEpsilon = 1e-6f;
// Far past any room and within an int: a frame never owes more particles than this.
constexpr float kMaxOwed = 1e9f;

float NonNegative(float value, float fallback) {
    // NaN needs its own test, because std::max(0.0f, NaN) gives 0 and the fallback would be lost.
    // Infinity passes through.
    return std::isnan(value) ? fallback : std::max(0.0f, value);
}
}  // namespace

ParticleSystem::~ParticleSystem() {
    if (registered_) Engine::Instance().particles().Remove(*this);
}

// ---- Playback -------------------------------------------------------------------------------------------------

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEachSystem(withChildren, [stopBehavior](ParticleSystem& s) { s.StopSelf(stopBehavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
    // Playing while already emitting leaves the cycle where it is. After a stop the cycle starts
    // again from 0, and particles still alive are kept.
    if (!emitting_) {
        time_ = 0;
        rateCarry_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    emitting_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // Particles left alive keep the system simulated; Simulate clears the flag when the last one
    // has gone.
    playing_ = !particles_.empty();
}

void ParticleSystem::OnEnable() {
    Engine::Instance().particles().Add(*this);
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Engine::Instance().particles().Remove(*this);
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

// ---- Settings -------------------------------------------------------------------------------------------------

void ParticleSystem::SetDuration(float seconds) {
    // The lower bound also makes the wrap loop in Emit end, since that loop subtracts the duration
    // on each pass.
    if (!std::isnan(seconds)) duration_ = std::max(kMinDuration, seconds);
}

void ParticleSystem::SetStartLifetime(float seconds) {
    startLifetime_ = NonNegative(seconds, startLifetime_);
}

void ParticleSystem::SetStartSpeed(float speed) {
    if (std::isfinite(speed)) startSpeed_ = speed;
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::max(0, count);
    // Cuts from the end, where EmitParticles adds the newest particles.
    if (particleCount() > maxParticles_) particles_.resize(static_cast<size_t>(maxParticles_));
}

void ParticleSystem::SetRateOverTime(float rate) {
    rateOverTime_ = NonNegative(rate, rateOverTime_);
}

void ParticleSystem::AfterFieldsWritten() {
    // The setters keep the old value for a NaN, which after a direct write is that NaN.
    KeepFieldValid(*this, "duration", duration_, kDefaultDuration, FieldRules::NotNaN);
    KeepFieldValid(*this, "startLifetime", startLifetime_, kDefaultStartLifetime, FieldRules::NotNaN);
    KeepFieldValid(*this, "startSpeed", startSpeed_, kDefaultStartSpeed, FieldRules::Finite);
    KeepFieldValid(*this, "rateOverTime", rateOverTime_, kDefaultRateOverTime, FieldRules::NotNaN);
    // Passing each field through its own setter applies the range: a duration of 0 becomes 0.05,
    // and a maxParticles of -3 becomes 0 and drops the live particles. The start speed needs no
    // such call, as being finite is its only rule.
    SetDuration(duration_);
    SetStartLifetime(startLifetime_);
    SetMaxParticles(maxParticles_);
    SetRateOverTime(rateOverTime_);
}

// ---- Live particles -------------------------------------------------------------------------------------------

int ParticleSystem::GetParticles(std::span<Particle> particles) const {
    // Fills no more than the caller's span holds; the return value says how many entries were
    // written.
    const size_t count = std::min(particles.size(), particles_.size());
    std::copy_n(particles_.begin(), count, particles.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const size_t count =
        std::min({particles.size(), static_cast<size_t>(std::max(0, size)), static_cast<size_t>(maxParticles_)});
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---- Simulation -----------------------------------------------------------------------------------------------

void ParticleSystem::Simulate(float deltaTime) {
    if (!playing_) return;
    // Moving comes before emitting, so a new particle stays at the emitter for this step and keeps
    // its full lifetime.
    Move(deltaTime);
    if (emitting_) Emit(deltaTime);
    // Tested after Emit, which may have just ended the last cycle of a system that does not loop.
    if (!emitting_ && particles_.empty()) playing_ = false;
    ReportCollisions();
}

void ParticleSystem::Move(float deltaTime) {
    const bool colliding = collision_.enabled && !collision_.colliders.empty();
    Ref<Collider> hit;
    // The predicate does the work of the step: it ages and moves each particle and returns true
    // for those to remove. Ageing comes first, so a particle whose life ends now cannot collide
    // any more. Every particle that hits adds its own entry, so one collider may be in hits_
    // several times.
    std::erase_if(particles_, [&](Particle& p) {
        p.remainingLifetime -= deltaTime;
        if (p.remainingLifetime <= kLifetimeEpsilon) return true;
        const Vector3 from = p.position;
        p.position += p.velocity * deltaTime;
        if (!colliding || !Collides(from, p.position, hit)) return false;
        hits_.push_back(hit);
        return true;
    });
}

bool ParticleSystem::Collides(const Vector3& from, const Vector3& to, Ref<Collider>& hit) const {
    const Vector3 path = to - from;
    const float length = path.magnitude();
    for (const Ref<Collider>& collider : collision_.colliders) {
        if (!collider || !collider->isActiveAndEnabled()) continue;
        // The end point counts as inside when the collider's closest point lies within 1e-5 of it,
        // the root of 1e-10.
        bool entered = (collider->ClosestPoint(to) - to).sqrMagnitude() <= 1e-10f;
        // A fast particle may pass through a thin collider within one step: the path between counts too.
        float distance = 0;
        // The bounds are tested first to spare most particles the raycast. A particle that did not
        // move has no direction for a ray, hence the length test.
        if (!entered && length > 0 && collider->bounds().IntersectRay(Ray(from, path), distance) &&
            distance <= length) {
            // The cast reports every collider on the path, so only a hit on the one being tested
            // counts.
            for (const RaycastHit& h :
                 Physics::RaycastAll(from, path, length, Physics::kAllLayers, QueryTriggerInteraction::Collide))
                if (h.collider() == collider.Get()) entered = true;
        }
        if (entered) {
            // The first match in list order is reported, even if the path meets another collider
            // sooner.
            hit = collider;
            return true;
        }
    }
    return false;
}

void ParticleSystem::Emit(float deltaTime) {
    const float from = time_;
    float to = from + deltaTime;
    // Content may give a rate (an infinite one too) whose count for a frame no int holds; infinity times a zero
    // delta owes nothing.
    const float owed = rateOverTime_ * deltaTime;
    // The carry holds the fraction of a particle still owed. At a rate of 10 and steps of 0.016 s
    // each step adds 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12. The cap
    // keeps the cast to int below in range.
    rateCarry_ = std::min(rateCarry_ + (std::isnan(owed) ? 0 : owed), kMaxOwed);
    const int fromRate = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(fromRate);
    // Particles from the rate come before the bursts, so they take the room first when the system
    // is nearly full.
    EmitParticles(fromRate);
    if (to < duration_) {
        EmitBursts(from, to);
        time_ = to;
        return;
    }
    EmitBursts(from, duration_);
    if (!loop_) {
        time_ = duration_;
        emitting_ = false;
        return;
    }
    // A frame longer than the cycle wraps through whole cycles, each with its bursts.
    to -= duration_;
    // With a duration of 1, a time of 0.9 and a step of 2.3, the end is 3.2. The rest of the first
    // cycle leaves 2.2, two whole cycles run here, and the new time is 0.2.
    while (to >= duration_) {
        EmitBursts(0, duration_);
        to -= duration_;
    }
    EmitBursts(0, to);
    time_ = to;
}

void ParticleSystem::EmitBursts(float from, float to) {
    // The start of the span counts and its end does not, so frames that meet at 0.5 fire a burst
    // at 0.5 once, in the later frame. A burst at or past the duration does not fire.
    for (const ParticleBurst& burst : bursts_)
        if (burst.time >= from && burst.time < to) EmitParticles(burst.count);
}

void ParticleSystem::EmitParticles(int count) {
    const int room = maxParticles_ - particleCount();
    // Clipped to the free room; what does not fit is dropped and not owed to a later frame.
    count = std::min(count, room);
    if (count <= 0) return;
    // Reserves the full limit at the first birth, so later ones do not reallocate.
    if (particles_.capacity() < static_cast<size_t>(maxParticles_))
        particles_.reserve(static_cast<size_t>(maxParticles_));
    const Transform& t = transform();
    // All particles of one call are alike. Position and velocity are taken in world space now, so
    // turning the emitter later does not steer them.
    const Particle born{t.position(), t.forward() * startSpeed_, startLifetime_, startLifetime_};
    particles_.insert(particles_.end(), static_cast<size_t>(count), born);
}

void ParticleSystem::ReportCollisions() {
    if (hits_.empty()) return;
    // A handler may change this system (stop it, set its particles): it works on the settled step.
    std::vector<Ref<Collider>> hits;
    // Takes the list over, so hits added while the handlers run do not change the vector being
    // walked.
    hits.swap(hits_);
    SceneObject& self = sceneObject();
    for (const Ref<Collider>& collider : hits) {
        // Tested on each pass, since the handler of an earlier hit may have ended this collider.
        if (!collider) continue;
        SceneObject& other = collider->sceneObject();
        const auto& components = self.components();
        // Goes by index and reads the size anew each time, because a handler that adds a component
        // could invalidate an iterator.
        for (size_t i = 0; i < components.size(); ++i) {
            try {
                components[i]->OnParticleCollision(other);
            } catch (...) {
                // An exception is logged here, so the remaining components and hits still get
                // their calls.
                Debug::LogException(std::current_exception(), self.name() + ".OnParticleCollision");
            }
        }
    }
    hits.clear();
    // Swapped only while hits_ is empty, or hits added by a handler would be lost.
    if (hits_.empty()) hits_.swap(hits);  // keep the buffer for the next step
}

void ParticleSystem::VisitFields(FieldVisitor& visitor) {
    // Only settings are visited; the cycle time, the carry and the live particles are run-time
    // state and stay out. The names are the ones AfterFieldsWritten passes along.
    Super::VisitFields(visitor);
    visitor("duration", duration_);
    visitor("loop", loop_);
    visitor("playOnAwake", playOnAwake_);
    visitor("startLifetime", startLifetime_);
    visitor("startSpeed", startSpeed_);
    visitor("maxParticles", maxParticles_);
    visitor("rateOverTime", rateOverTime_);
    visitor("bursts", bursts_);
    visitor("collision", collision_);
}

}  // namespace engine
