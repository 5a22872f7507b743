/*
 * Plays a currency animation as one spawned particle effect and turns changes in its live particle
 * count into callbacks. Play validates the settings and the spawner, spawns a copy, places it,
 * then hooks three handlers to the copy's homing component. A drop in the count means arrivals and
 * an empty system means the end. The handlers share one state object holding their tokens, through
 * which they remove themselves.
 */
#include "meta/currencies/animations/CurrencyParticleAnimationController.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/core/effects/EffectsUtils.h"
#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"

namespace game {

namespace {

// The handlers one Play puts on its copy's steering, removed by the end handler.
struct Homing {
    Ref<ParticleHoming> homing;
    // Filled in as the handlers are added. Each handler reads its token through the shared state,
    // so it sees the value even though it was captured before Add returned.
    Event<>::Token first = 0;
    Event<>::Token all = 0;
    Event<>::Token end = 0;
};

}  // namespace

void CurrencyParticleAnimationController::Play(const CurrencyAnimationSpawnInfo& info,
                                               const Ref<CurrencyAnimationSettingsBase>& settings,
                                               Callback animationCallback, Callback firstCollideCallback) {
    Super::Play(info, settings, animationCallback, firstCollideCallback);
    const std::string where = "CurrencyParticleAnimationController on '" + sceneObject().name() + "'";
    Ref<CurrencyParticleAnimationSettings> particleSettings(
        dynamic_cast<CurrencyParticleAnimationSettings*>(settings.Get()));
    if (!particleSettings) {
        // Nothing plays, so nothing calls back; a block set above must not stay.
        Debug::LogError(where + ": Play needs CurrencyParticleAnimationSettings, got " +
                        (settings ? "'" + settings->name() + "'" : std::string("none")) + "; nothing played");
        // Super::Play has already run with this info, so its block has to be undone on the way
        // out.
        UnblockUiIfBlocked(info);
        return;
    }
    // Used for failures after the settings are known to fit. It keeps the order of a normal run:
    // first hit, block lifted, end.
    auto fail = [&](const std::string& problem) {
        Debug::LogError(where + ": " + problem + "; finished at once");
        if (firstCollideCallback) firstCollideCallback();
        UnblockUiIfBlocked(info);
        if (animationCallback) animationCallback();
    };
    if (!_particleSpawner) return fail("_particleSpawner is not set");
    if (!particleSettings->Particle || !particleSettings->Particle->MainParticle())
        return fail("'" + particleSettings->name() + "' has no Particle with a MainParticle");

    // The spawner is told which effect to copy on every Play, so this must come before Spawn.
    _particleSpawner->info.SourceEffect = particleSettings->Particle->MainParticle();
    std::shared_ptr<SpawnedEffect> spawned = EffectsUtils::Spawn(*_particleSpawner);
    Ref<ParticleSystem> effect = spawned ? spawned->Effect() : Ref<ParticleSystem>();
    // Looked up on the spawned copy, not the template, because the handlers must follow the
    // particles that really fly.
    CurrencyParticle* particle = effect ? effect->sceneObject().GetComponent<CurrencyParticle>() : nullptr;
    if (!particle || !particle->ParticleHoming()) return fail("the spawned effect has no CurrencyParticle homing");

    Transform& transform = effect->transform();
    PlaceAtSpawn(transform, info);
    transform.SetLocalScale(particleSettings->Particle->transform().localScale());

    auto state = std::make_shared<Homing>();
    state->homing = particle->ParticleHoming();
    // The effect can outlive the controller, so the arrival handler tests this Ref before using
    // it.
    Ref<CurrencyParticleAnimationController> self(this);
    // Removes itself on the first drop, so later drops do not run the first-hit callback again.
    state->first = state->homing->OnParticlesDecrease.Add([state, firstCollideCallback] {
        state->homing->OnParticlesDecrease.Remove(state->first);
        if (firstCollideCallback) firstCollideCallback();
    });
    // Runs once per drop, not per particle: a count going from 10 to 7 in one frame gives one
    // bounce, one sound and one haptic.
    state->all = state->homing->OnParticlesDecrease.Add([state, self, particleSettings] {
        // A copy switched off has lost its particles, none arrived.
        if (!state->homing->sceneObject().activeInHierarchy() || !self) return;
        self->BounceTargetPoint(particleSettings);
        if (!SoundManager::IsEmptySound(particleSettings->CollideSound))
            SoundManager::Instance()->PlaySfx(particleSettings->CollideSound);
        TapticManager::Instance().Impact(particleSettings->CollideImpactFeedback);
    });
    // Takes the remaining handlers off, so a reused copy does not call back for an old Play. The
    // first-hit handler is already gone, since a count falling to 0 raises the decrease event
    // before the empty one.
    state->end = state->homing->OnParticlesEmpty.Add([state, info, animationCallback] {
        state->homing->OnParticlesDecrease.Remove(state->all);
        state->homing->OnParticlesEmpty.Remove(state->end);
        UnblockUiIfBlocked(info);
        if (animationCallback) animationCallback();
    });
    // Set last, when the handlers are in place.
    state->homing->SetTarget(_targetCurrencyPoint);
}

void CurrencyParticleAnimationController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_particleSpawner", _particleSpawner);
}

}  // namespace game
