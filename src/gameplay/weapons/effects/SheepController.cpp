/*
 * Runs the sheep's short life on two routines started by Initialize. One bleats at random
 * intervals without end; the other waits, stops the bleating, plays the exit and finally calls
 * Dispose, which stops whatever still runs and deactivates the object.
 */
#include "gameplay/weapons/effects/SheepController.h"

#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/sound/SoundManager.h"

namespace game {

void SheepController::Initialize() {
    SoundManager::Instance()->PlaySfx(_spawnSound);
    if (_cloudParticle) EffectsUtils::Spawn(*_cloudParticle);
    // Disappear starts before _bleatRoutine is assigned, but uses that handle only after its first
    // wait.
    StartRoutine(Disappear());
    _bleatRoutine = StartRoutine(Bleat());
}

engine::Routine SheepController::Bleat() {
    for (;;) {
        // The wait comes first, so the opening bleat does not overlap the spawn sound.
        co_await engine::WaitForSeconds(RandomSource().Range(_soundTimerMin, _soundTimerMax));
        if (!_sheepSounds.empty())
            SoundManager::Instance()->PlaySfx(
                _sheepSounds[static_cast<size_t>(RandomSource().Range(0, static_cast<int>(_sheepSounds.size())))]);
    }
}

// The three waits add up to the sheep's lifetime: 3, 0.5 and 1 seconds keep it for 4.5 seconds of
// waiting, with the second cloud at 3.5.
engine::Routine SheepController::Disappear() {
    co_await engine::WaitForSeconds(_durationSheepDisappearance);
    StopRoutine(_bleatRoutine);
    if (_animator) _animator->SetTrigger("isHide");
    co_await engine::WaitForSeconds(_delayCloudParticle);
    SoundManager::Instance()->PlaySfx(_disappearanceSound);
    if (_cloudParticle) EffectsUtils::Spawn(*_cloudParticle);
    co_await engine::WaitForSeconds(_timeToHideSheep);
    Dispose();
}

void SheepController::Dispose() {
    // The copy stays, inactive, under the level's spawn root until the level goes.
    StopAllRoutines();
    sceneObject().SetActive(false);
}

void SheepController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sheepSounds", _sheepSounds);
    v("_spawnSound", _spawnSound);
    v("_disappearanceSound", _disappearanceSound);
    v("_cloudParticle", _cloudParticle);
    v("_durationSheepDisappearance", _durationSheepDisappearance);
    v("_soundTimerMin", _soundTimerMin);
    v("_soundTimerMax", _soundTimerMax);
    v("_animator", _animator);
    v("_delayCloudParticle", _delayCloudParticle);
    v("_timeToHideSheep", _timeToHideSheep);
}

}  // namespace game
