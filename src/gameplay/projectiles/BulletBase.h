#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "gameplay/characters/CharacterTeam.h"
#include "gameplay/characters/health/ArmorDamageInfo.h"
#include "gameplay/characters/health/DamageInfo.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Collider;
class Collision;
class Rigidbody;
class SliceKnife;
class TrailRenderer;
}  // namespace engine

namespace game {

class CharacterBase;
class EffectSpawner;

// The root of every projectile template: a pooled copy that a weapon places, aims, stamps and initializes. Each frame
// it sphere-casts along its flight; contacts and trigger volumes hit too. Hits are routed by the physics layer of
// what was hit; a character is harmed at most once per flight; the copy goes back to its pool when a hit or its
// lifetime ends the flight.
class BulletBase : public Behaviour {
    ENGINE_TYPE(BulletBase, Behaviour)

public:
    CharacterTeam Team = CharacterTeam::None;

    virtual Vector3 AdditionalForce() const;
    virtual void Initialize();
    virtual void HitCharacter(CharacterBase& character);
    // The routing by layer; true ends a sphere-cast flight.
    virtual bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit);
    virtual void SwitchActivity(bool isActive);
    virtual void TryForceRagdoll(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit);
    virtual void AttachBullet(const Ref<Transform>& hitTransform, const Vector3& hitPoint);
    virtual void DestroyTimerCompleted();
    virtual void StopDestroy();

    void DestroyBullet(bool force, bool isHit);
    bool Raycast();
    void TryHit();
    void SwitchBackgroundActivity(bool isActive);

    bool IsActive() const { return _isActive; }
    bool IsDestroyed() const { return _isDestroyed; }
    bool IsWeaponSpawn() const { return _isWeaponSpawn; }
    void SetIsWeaponSpawn(bool value) { _isWeaponSpawn = value; }
    bool IsRaycasting() const { return _isRaycasting; }
    void SetIsRaycasting(bool value) { _isRaycasting = value; }
    const DamageInfo& GetDamageInfo() const { return _damageInfo; }

    void VisitFields(FieldVisitor& v) override;

    bool _shouldUseDamageInfo = true;
    DamageInfo _damageInfo;
    float _speed = 0;
    float _raycastDistance = 5;
    float _raycastRadius = 0.1f;
    bool _isStaticRaycastDistance = false;
    bool _isDestroy = false;
    float _destroyDelay = 0;
    Ref<EffectSpawner> _hitEffect;
    int _hitLayers = 0;
    int _breakFlyLayers = 0;
    CharacterTeam _ignoreTeamCharacter = CharacterTeam::None;
    // The blade that cuts a body this projectile killed; each flight is one pass of it.
    Ref<engine::SliceKnife> _sliceKnife;
    Ref<engine::Rigidbody> _rigidbody;
    Ref<engine::Collider> _collider;
    Ref<Transform> _root;
    Ref<engine::TrailRenderer> _trail;
    std::vector<Ref<Behaviour>> _attachedBehaviours;
    float _unpin = 0;
    bool _startActivity = true;
    std::string _hitSound;
    ArmorDamageInfo _armorDamageInfo;

protected:
    void Start() override;
    void Update() override;
    // The lifetime's end.
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The rigid body the last character hit chose (none when that hit found none, or was no character hit).
    Ref<engine::Rigidbody> LastHitRigidbody() const { return _damageInfo.HitRigidbody; }
    bool WasCharacterHit() const { return _lastHitWasCharacter; }
    void MoveForward(Transform& moving) const;
    // The character whose body part this is (through its CollisionEntity); none for anything else.
    static Ref<CharacterBase> CharacterOf(const Transform& bodyPart);

    bool _isActive = false;
    bool _isDestroyed = false;
    bool _isWeaponSpawn = false;
    engine::RaycastHit _hit;
    std::vector<Ref<CharacterBase>> _hitCharacters;
    bool _isRaycasting = true;
    // The scaled time at which the lifetime ends; none while no lifetime runs. A deadline read each frame rather than
    // a timer routine, so a shot from a warm pool allocates nothing.
    std::optional<double> _destroyRoutine;

private:
    engine::Routine ClearTrail();
    // The hit transform of a collider: its attached rigid body's, else its own.
    static Ref<Transform> HitTransformOf(engine::Collider& collider);

    bool _lastHitWasCharacter = false;
    // The trail's own time, kept while a reused copy's streak is cleared.
    float _trailTime = -1;
};

}  // namespace game
