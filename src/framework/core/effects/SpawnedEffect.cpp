/*
 * Schedules and carries out the end of one pooled copy. Immediate and delayed ends meet in
 * FinishDestroy, whose flag lets the copy go back to the pool only once; a delayed end waits as a
 * DelayManager routine that can be cancelled or replaced.
 */
#include "framework/core/effects/SpawnedEffect.h"

#include <utility>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectsManager.h"
#include "framework/core/effects/ParticleContainer.h"

namespace game {

SpawnedEffect::SpawnedEffect(Ref<ParticleSystem> effect, Ref<game::ParticleContainer> container,
                             EffectSpawnInfo spawnInfo)
    : _effect(std::move(effect)), _particleContainer(std::move(container)), _spawnInfo(std::move(spawnInfo)) {}

void SpawnedEffect::DestroyEffect(float delay, bool shouldStopEffect) {
    if (_isDestroyed) return;
    if (shouldStopEffect && _effect) _effect->Stop();
    DestroyWithDelay(delay);
}

void SpawnedEffect::DestroyWithDelay(float delay) {
    CancelDestroy();
    // Written as a negation so that a NaN delay also ends the effect now.
    if (!(delay > 0)) {
        FinishDestroy();
        return;
    }
    // The pending end keeps the handle alive: callers that never end an effect drop theirs.
    auto finish = [self = shared_from_this()] {
        // Cleared first, or the cancel inside FinishDestroy would ask to stop the routine that is
        // running this callback.
        self->_destroyRoutine = {};
        self->FinishDestroy();
    };
    Ref<DelayManager> delays = DelayManager::Instance();
    _destroyRoutine = _spawnInfo.IsUnscaled ? delays->ExecuteInTimeUnscaled(delay, std::move(finish))
                                            : delays->ExecuteInTime(delay, std::move(finish));
}

void SpawnedEffect::CancelDestroy() {
    if (_destroyRoutine == engine::RoutineHandle{}) return;
    if (Ref<DelayManager> delays = DelayManager::Instance()) delays->StopExecuter(_destroyRoutine);
    _destroyRoutine = {};
}

void SpawnedEffect::FinishDestroy() {
    if (_isDestroyed) return;
    CancelDestroy();
    // Set before the copy goes back, so a nested call stops at the guard above.
    _isDestroyed = true;
    EffectsManager::DestroyPermanently(*this);
}

}  // namespace game
