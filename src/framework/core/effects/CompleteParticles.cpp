/*
 * Keeps a static reference to the component that woke last and plays or stops the particle system
 * of the instance it is called on.
 */
#include "framework/core/effects/CompleteParticles.h"

#include "platform/core/ResetHooks.h"

namespace game {

namespace {
Ref<CompleteParticles>& Current() {
    static Ref<CompleteParticles> current;
    // Registered once, on the first call: the comma expression makes the initializer true, and the
    // hook empties the reference when it runs.
    static const bool registered = (engine::ResetHooks::Add([] { current = nullptr; }), true);
    (void)registered;
    return current;
}
}  // namespace

Ref<CompleteParticles> CompleteParticles::Instance() {
    return Current();
}

void CompleteParticles::Awake() {
    Current() = this;
}

void CompleteParticles::SetActiveParticles(bool isActive) {
    if (!particle) return;
    if (isActive)
        particle->Play();
    else
        particle->Stop();
}

void CompleteParticles::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("particle", particle);
}

}  // namespace game
