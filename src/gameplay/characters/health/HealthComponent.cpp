/*
 * Sends harm down one path: the kill helpers fill a DamageInfo whose damage equals the current
 * health and hand it to TryDamage(info), which refuses it or lowers the health and then passes the
 * hit to the enemy's body or the character's hips. SetCurrentHealth raises its events before that
 * last step, so listeners run before the body reacts. Initialize has to come first: the health
 * starts at 0, and a hit at 0 is refused.
 */
#include "gameplay/characters/health/HealthComponent.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/Enemy.h"
#include "platform/physics/ForceMode.h"

namespace game {

namespace {

// The hit impulse of players and turrets lands this many frames after the hit.
constexpr int ImpulseFrameDelay = 2;

}  // namespace

void HealthComponent::Initialize() { SetCurrentHealth(_startHealth); }

Ref<game::Enemy> HealthComponent::Enemy() const {
    return Ref<game::Enemy>(dynamic_cast<game::Enemy*>(_character.Get()));
}

Ref<engine::Rigidbody> HealthComponent::HipsRigidbody() const {
    return _character ? _character->HipsRigidbody() : nullptr;
}

// The new value is stored before the events, so a listener reading CurrentHealth() sees it. Each
// set to 0 or below raises OnKill, even when the health was already there.
void HealthComponent::SetCurrentHealth(float value) {
    const float previous = _currentHealth;
    _currentHealth = value;
    OnHealthChanged.Invoke(value);
    // An equal value counts as a hit too, so an accepted hit with 0 damage still raises OnTakeHit.
    if (value < previous || Mathf::Approximately(value, previous)) OnTakeHit.Invoke();
    if (_currentHealth <= 0) {
        OnKill.Invoke();
        if (Ref<game::Enemy> enemy = Enemy()) {
            if (Ref<game::SliceController> slicer = enemy->SliceController()) slicer->SetCanSlice(true);
        }
    }
}

bool HealthComponent::TryDamage(DamageInfo info) {
    // Refused only if the mask covers every flag of the hit: mask 2 stops type 2, but type 6 gives
    // 6 & 2 = 2 and lands. None is let through first because 0 & mask equals 0 for any mask.
    if (info.DamageType != DamageType::None &&
        (_notAffectedDamageType & info.DamageType) == info.DamageType)
        return false;
    if (_currentHealth <= 0) return false;
    if (info.IsOneShot) info.Damage = _currentHealth;
    _lastDamageInfo = info;
    SetCurrentHealth(_currentHealth - info.Damage);
    if (Ref<game::Enemy> enemy = Enemy()) {
        DamageEnemy(*enemy, info);
    } else if (info.DamageType != DamageType::Cutting) {
        PushCharacterLater(info);
    }
    return true;
}

void HealthComponent::DamageEnemy(game::Enemy& enemy, const DamageInfo& info) {
    Ref<game::RagdollController> ragdoll = enemy.RagdollController();
    // The health is already lowered here, so above 0 means the enemy survived this hit.
    if (_currentHealth > 0) {
        if (ragdoll) ragdoll->HitRagdoll(info);
        return;
    }
    enemy.SetIsCharacterVisibleByCamera(true);
    if (info.DamageType == DamageType::Cutting) {
        Ref<game::SliceController> slicer = enemy.SliceController();
        if (Ref<CharacterLocalSlicer> body = slicer ? slicer->CharacterSlicerSampleFast() : nullptr) {
            body->SliceDirection = info.ForceDirection.normalized();
            body->SliceForce = info.SliceForce;
        }
    } else if (info.DamageType == DamageType::Splat) {
        enemy.SplatHide();
    } else if (ragdoll) {
        ragdoll->HitRagdoll(info);
    }
    if (!info.UseTimeScaleOnKill) return;
    // Ends in real time whatever the slow motion does to game time, back to the scale it came over (a sword zone's
    // own slow motion stays), unless something else has set the scale meanwhile.
    TimeManager::Instance().SetTemporaryTimeScale(enemy.KillTimeScaleInfo(), enemy.KillTimeScaleDuration());
}

void HealthComponent::PushCharacterLater(const DamageInfo& info) {
    const Vector3 impulse = info.ForceDirection * info.Force;
    Ref<engine::Rigidbody> hips = HipsRigidbody();
    if (!hips) return;
    // The lambda keeps its own copies, as info is gone by then, and tests the hips again because
    // they may vanish within the delay.
    DelayManager::Instance()->ExecuteInNFrames(ImpulseFrameDelay, [hips, impulse] {
        if (hips) hips->AddForce(impulse, engine::ForceMode::Impulse);
    });
}

void HealthComponent::TryDamage() {
    if (_currentHealth > 0) OnTakeHit.Invoke();
}

void HealthComponent::Kill(DamageType type, bool useTimeScaleOnKill) { SliceKill(type, 0, useTimeScaleOnKill); }

// Goes through the immunity test like any hit, so an immune or dead character is unaffected.
void HealthComponent::SliceKill(DamageType type, float sliceForce, bool useTimeScaleOnKill) {
    DamageInfo info;
    info.DamageType = type;
    info.Damage = _currentHealth;
    info.SliceForce = sliceForce;
    info.UseTimeScaleOnKill = useTimeScaleOnKill;
    TryDamage(info);
}

void HealthComponent::ForceKill(float force, const Vector3& hitPoint, DamageType type, bool useTimeScaleOnKill) {
    Ref<engine::Rigidbody> hips = HipsRigidbody();
    DamageInfo info;
    info.DamageType = type;
    info.Damage = _currentHealth;
    info.Force = force;
    // Points from the hit to the hips: hips at (0, 1, 0) and a hit at (0, 1, -2) give (0, 0, 1).
    // Without hips the direction is zero.
    info.ForceDirection = hips ? (hips->position() - hitPoint).normalized() : Vector3::zero();
    info.HitPoint = hitPoint;
    info.HitRigidbody = hips;
    info.UseTimeScaleOnKill = useTimeScaleOnKill;
    TryDamage(info);
}

void HealthComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_startHealth", _startHealth);
    v("_character", _character);
    v("_notAffectedDamageType", _notAffectedDamageType);
}

}  // namespace game
