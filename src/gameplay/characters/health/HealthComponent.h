#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/health/DamageInfo.h"

namespace game {

class CharacterBase;
class Enemy;

// The one door through which harm reaches a character: decides whether a hit counts, lowers the health, raises the
// events and routes a hit to the body.
class HealthComponent : public Behaviour {
    ENGINE_TYPE(HealthComponent, Behaviour)

public:
    // Every set of the current health.
    Event<float> OnHealthChanged;
    // The current health was set to 0 or below.
    Event<> OnKill;
    // The current health was set to a value not above the previous one, or the plain TryDamage() on a living one.
    Event<> OnTakeHit;

    virtual void Initialize();
    virtual void Dispose() {}

    // True when the hit was accepted.
    bool TryDamage(DamageInfo info);
    void TryDamage();
    void Kill(DamageType type, bool useTimeScaleOnKill);
    void SliceKill(DamageType type, float sliceForce, bool useTimeScaleOnKill);
    void ForceKill(float force, const Vector3& hitPoint, DamageType type, bool useTimeScaleOnKill);

    float StartHealth() const { return _startHealth; }
    void SetStartHealth(float value) { _startHealth = value; }
    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float value);
    const DamageInfo& LastDamageInfo() const { return _lastDamageInfo; }
    DamageType NotAffectedDamageType() const { return _notAffectedDamageType; }

    Ref<CharacterBase> Character() const { return _character; }
    // The owner when it is an enemy, else null.
    Ref<game::Enemy> Enemy() const;
    Ref<engine::Rigidbody> HipsRigidbody() const;

    void VisitFields(FieldVisitor& v) override;

private:
    void DamageEnemy(game::Enemy& enemy, const DamageInfo& info);
    void PushCharacterLater(const DamageInfo& info);

    float _startHealth = 10;
    Ref<CharacterBase> _character;
    DamageType _notAffectedDamageType = DamageType::None;
    DamageInfo _lastDamageInfo;
    float _currentHealth = 0;
};

}  // namespace game
