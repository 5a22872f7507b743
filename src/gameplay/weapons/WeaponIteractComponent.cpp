/*
 * Counts exposure down in Damage and, once it runs out, shows the completion effect and schedules
 * Kill, which acts on whichever of the character, obstacle and prop are set. Start opens the
 * countdown and completion closes it, so hits during the kill delay change nothing.
 */
#include "gameplay/weapons/WeaponIteractComponent.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "gameplay/props/BreakableObject.h"

namespace game {

void WeaponIteractComponent::Start() {
    _isActive = true;
    _currentTimer = _iteractionTime;
}

void WeaponIteractComponent::Damage(float time) {
    if (!_isActive) return;
    _currentTimer -= time;
    if (_currentTimer > 0) return;
    // Clamped so that Progress reads exactly 0: from 1 second, steps of 0.4 leave 0.6, 0.2 and
    // then -0.2, which becomes 0.
    _currentTimer = 0;
    DamageFinished();
}

void WeaponIteractComponent::DamageFinished() {
    _isActive = false;
    SetEnabled(false);
    if (_iteractEffect) _currentIteractEffect = EffectsUtils::Spawn(*_iteractEffect);
    Ref<WeaponIteractComponent> self(this);
    DelayManager::Instance()->ExecuteInTime(_killDelay, [self] {
        if (self) self->Kill();
    });
}

void WeaponIteractComponent::Kill() {
    if (!_killSounds.empty())
        SoundManager::Instance()->PlaySfx(
            _killSounds[static_cast<size_t>(RandomSource().Range(0, static_cast<int>(_killSounds.size())))]);
    // The completion effect lasts through the delay and is removed here, just before the kill
    // effect appears.
    if (_currentIteractEffect) _currentIteractEffect->DestroyEffectImmediate(true);
    if (_killEffect) EffectsUtils::Spawn(*_killEffect);
    if (_character && _character->HealthComponent())
        _character->HealthComponent()->Kill(DamageType::Explosion, _useTimeScaleOnKill);
    if (_obstacle) _obstacle->TryActivate();
    if (_breakableObject) _breakableObject->TriggerBreak();
}

// Does not complete the effect itself; that waits for the next Damage. One step may cross the
// minimum: with a minimum of 0.3, a step of 0.4 takes 0.5 down to 0.1, and further calls do
// nothing.
void WeaponIteractComponent::DicreaseTimer(float time) {
    if (_currentTimer > 0 && _currentTimer >= _minTimeToKill) _currentTimer -= time;
}

void WeaponIteractComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
    v("_breakableObject", _breakableObject);
    v("_obstacle", _obstacle);
    v("_iteractEffect", _iteractEffect);
    v("_killEffect", _killEffect);
    v("_iteractionTime", _iteractionTime);
    v("_killDelay", _killDelay);
    v("_killSounds", _killSounds);
    v("_minTimeToKill", _minTimeToKill);
}

}  // namespace game
