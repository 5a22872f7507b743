/*
 * Runs a projectile's flight from Initialize to its return to the pool. Update sphere-casts ahead,
 * and physics contacts and triggers lead to the same TryDamage, which picks the reaction from the
 * layer of what was hit. Its result tells Raycast whether to ask for the end, and DestroyBullet
 * decides whether the copy really goes back. _isActive gates hit detection, _isDestroyed makes the
 * return happen once per flight, and _hitCharacters remembers who was already hit. Subclasses add
 * movement and their own reactions, and call the base versions to keep this state right.
 */
#include "gameplay/projectiles/BulletBase.h"

#include <algorithm>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/utils/LayersNames.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "gameplay/characters/health/ArmorComponent.h"
#include "gameplay/characters/health/DamagedHealth.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"
#include "platform/slicing/SliceKnife.h"

namespace game {

namespace {

// A flag set contains team None always, so a character of no team is never harmed.
bool ContainsTeam(CharacterTeam flags, CharacterTeam team) {
    // Every bit of the team must be in the flags: flags 6 contain team 2 (6 & 2 is 2) but not team
    // 1 (6 & 1 is 0).
    return (static_cast<int>(flags) & static_cast<int>(team)) == static_cast<int>(team);
}

}  // namespace

Ref<CharacterBase> BulletBase::CharacterOf(const Transform& bodyPart) {
    auto* entity = bodyPart.GetComponent<CollisionEntity>();
    return entity && entity->CharacterCollision() ? entity->CharacterCollision()->Character() : nullptr;
}

Vector3 BulletBase::AdditionalForce() const {
    return transform().up();
}

void BulletBase::Initialize() {
    // Activity and _isDestroyed are reset before the cast at the end: Raycast does nothing while
    // inactive, and DestroyBullet refuses a copy still marked as destroyed.
    SwitchActivity(_startActivity);
    _isDestroyed = false;
    if (engine::SliceKnife* knife = _sliceKnife.Get()) knife->BeginPass();
    if (_trail) StartRoutine(ClearTrail());
    // A delay of about zero means no lifetime at all. With a delay of 3 at time 10 the deadline is
    // 13. It is set before the cast, so that a hit at the muzzle which ends the flight also clears
    // it.
    if (!Mathf::Approximately(_destroyDelay, 0)) _destroyRoutine = Time::timeAsDouble() + _destroyDelay;
    if (_isRaycasting) Raycast();
}

void BulletBase::Start() {}

void BulletBase::Update() {
    if (_isRaycasting) Raycast();
}

void BulletBase::LateUpdate() {
    // Within a microsecond counts as reached, as the engine's timed waits do.
    if (!_destroyRoutine || Time::timeAsDouble() < *_destroyRoutine - 1e-6) return;
    // Cleared before the call, so the end of the lifetime is reported once even if an override
    // keeps the projectile alive.
    _destroyRoutine.reset();
    DestroyTimerCompleted();
}

void BulletBase::MoveForward(Transform& moving) const {
    // Scaled by the frame time: a speed of 20 over a frame of 0.02 seconds moves it 0.4 units.
    moving.SetPosition(moving.position() + moving.forward() * (_speed * Time::deltaTime()));
}

void BulletBase::HitCharacter(CharacterBase&) {}

bool BulletBase::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool) {
    // Reset before the early returns, so WasCharacterHit describes this hit and not an earlier
    // one.
    _lastHitWasCharacter = false;
    Transform* hit = hitTransform.Get();
    if (!hit) return false;
    // The effect is spawned before the routing, so it also shows for hits that are then ignored,
    // such as a character of an ignored team.
    if (EffectSpawner* spawner = _hitEffect.Get()) {
        auto spawned = EffectsUtils::Spawn(*spawner);
        if (spawned && spawned->Effect()) spawned->Effect()->transform().SetPosition(hitPoint);
    }
    const Vector3 forward = transform().forward();
    if (LayersNames::IsOn(*hit, LayersNames::Character) || LayersNames::IsOn(*hit, LayersNames::Ragdoll)) {
        if (!_shouldUseDamageInfo) return false;
        auto* entity = hit->GetComponent<CollisionEntity>();
        Ref<CharacterBase> character =
            entity && entity->CharacterCollision() ? entity->CharacterCollision()->Character() : nullptr;
        // A body part that leads to no character stops the projectile but harms nobody.
        if (!character) return true;
        // False lets the projectile pass through characters of an ignored team and those it has
        // already hit. Without the list, a body made of several parts would be harmed once per
        // part.
        if (ContainsTeam(_ignoreTeamCharacter, character->Team()) ||
            std::find(_hitCharacters.begin(), _hitCharacters.end(), character) != _hitCharacters.end())
            return false;
        _hitCharacters.push_back(character);
        _lastHitWasCharacter = true;
        _damageInfo.ForceDirection = forward;
        _damageInfo.HitPoint = hitPoint;
        _damageInfo.HitRigidbody = entity->NearestRigidbody(hitPoint);
        if (auto health = character->HealthComponent()) health->TryDamage(_damageInfo);
        Ref<Transform> bodyPart =
            _damageInfo.HitRigidbody ? Ref<Transform>(&_damageInfo.HitRigidbody->transform()) : hitTransform;
        // The kill is read a frame later, when the health's own reactions have run. The blade's plane is taken now:
        // by then the projectile may be parked in its pool.
        std::optional<engine::Plane> cut;
        if (engine::SliceKnife* knife = _sliceKnife.Get()) cut = knife->CurrentPlane();
        DelayManager::Instance()->ExecuteInOneFrame(
            [self = Ref<BulletBase>(this), character, bodyPart, knife = _sliceKnife, cut] {
                // A character with health left ends the callback here, so both the cut and
                // HitCharacter are reserved for one whose health is at or below zero a frame after
                // the hit.
                if (!character || !character->HealthComponent() || character->HealthComponent()->CurrentHealth() > 0)
                    return;
                if (cut && bodyPart)
                    if (auto* sliceable = bodyPart->GetComponent<engine::PartSliceable>())
                        sliceable->Cut(*cut, knife.Get());
                if (self) self->HitCharacter(*character);
            });
        return true;
    }
    if (LayersNames::IsOn(*hit, LayersNames::Breakable)) {
        if (auto* breakable = hit->GetComponent<BreakableObjects::BreakableObject>()) breakable->TriggerBreak();
        return true;
    }
    if (LayersNames::IsOn(*hit, LayersNames::Obstacle)) {
        if (auto* obstacle = hit->GetComponent<ObstacleBase>()) obstacle->TryActivate();
        return true;
    }
    if (LayersNames::IsOn(*hit, LayersNames::Armor)) {
        _armorDamageInfo.DirectionForce = forward;
        _armorDamageInfo.HitPoint = hitPoint;
        if (auto* armor = hit->GetComponent<ArmorComponent>()) armor->Damage(_armorDamageInfo);
        return true;
    }
    // This branch falls through to false even after dealing damage, so such a hit ends the flight
    // through _breakFlyLayers or a contact, not through the result.
    if (LayersNames::IsOn(*hit, LayersNames::Default)) {
        auto* damaged = hit->GetComponent<DamagedHealth>();
        if (!damaged) return false;
        _damageInfo.ForceDirection = forward;
        _damageInfo.HitPoint = hitPoint;
        damaged->Damage(_damageInfo);
    }
    return false;
}

void BulletBase::SwitchActivity(bool isActive) {
    // This flag stops casts, contacts and triggers. Movement in subclasses and the lifetime
    // deadline do not look at it.
    _isActive = isActive;
    for (const auto& behaviour : _attachedBehaviours)
        if (Behaviour* b = behaviour.Get()) b->SetEnabled(isActive);
}

void BulletBase::TryForceRagdoll(const Ref<Transform>&, const Vector3&, bool) {}

void BulletBase::AttachBullet(const Ref<Transform>& hitTransform, const Vector3& hitPoint) {
    SwitchActivity(false);
    transform().SetParent(hitTransform.Get(), true);
    // Set after the change of parent, so the hit point is the final position.
    transform().SetPosition(hitPoint);
    if (Transform* root = _root.Get()) root->SetLocalRotation(Quaternion::identity());
}

void BulletBase::DestroyTimerCompleted() {
    // Forced, because a lifetime ends the flight whatever _isDestroy says, and not a hit, so it
    // makes no hit sound.
    DestroyBullet(true, false);
}

void BulletBase::StopDestroy() {
    _destroyRoutine.reset();
}

void BulletBase::DestroyBullet(bool force, bool isHit) {
    // A copy already back in its pool stays silent: a break-fly hit ends the flight twice but sounds once.
    if (isHit && !_isDestroyed && !_hitSound.empty())
        if (auto sound = SoundManager::Instance()) sound->PlaySfx(_hitSound);
    // Without force, _isDestroy decides: when it is off, a hit plays its sound above and the
    // projectile flies on.
    if ((!force && !_isDestroy) || _isDestroyed) return;
    // Virtual, so a subclass can cancel its own timers here before the copy is pooled.
    StopDestroy();
    _isDestroyed = true;
    // A reused copy must be able to hit the same characters again.
    _hitCharacters.clear();
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(&sceneObject()));
}

bool BulletBase::Raycast() {
    if (!_isActive) return false;
    // The cast reaches a tenth further than one frame's movement, so neighbouring casts overlap:
    // at speed 50 and 0.02 seconds the step is 1 unit and the cast 1.1.
    const float length = _isStaticRaycastDistance ? _raycastDistance : _speed * Time::deltaTime() * 1.1f;
    if (!engine::Physics::SphereCast(transform().position(), _raycastRadius, transform().forward(), _hit, length,
                                     _hitLayers, engine::QueryTriggerInteraction::Ignore))
        return false;
    Ref<Transform> hitTransform(_hit.transform());
    const bool canHit = hitTransform && (LayersNames::IsOn(*hitTransform, LayersNames::Character) ||
                                         LayersNames::IsOn(*hitTransform, LayersNames::Ragdoll));
    if (TryDamage(hitTransform, _hit.point(), canHit)) DestroyBullet(false, true);
    // _breakFlyLayers is a bit mask: layer 8 is tested with 1 << 8, which is 256. A match ends the
    // flight whatever TryDamage returned and whether or not _isDestroy is set.
    if (hitTransform && (_breakFlyLayers & (1 << hitTransform->sceneObject().layer())) != 0) {
        SwitchActivity(false);
        DestroyBullet(true, true);
    }
    // True means that something was struck, not that it was harmed; OnCollisionEnter relies on
    // this.
    return true;
}

void BulletBase::TryHit() {
    if (_isRaycasting) Raycast();
}

void BulletBase::SwitchBackgroundActivity(bool isActive) {
    _isRaycasting = isActive;
}

Ref<Transform> BulletBase::HitTransformOf(engine::Collider& collider) {
    if (engine::Rigidbody* body = collider.attachedRigidbody()) return Ref<Transform>(&body->transform());
    return Ref<Transform>(&collider.transform());
}

void BulletBase::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isActive) return;
    // The cast goes first, and the contact itself is routed only when the cast found nothing, so
    // one impact is not handled twice.
    if (!Raycast()) {
        const Vector3 point = collision.contactCount() > 0 ? collision.GetContact(0).point() : transform().position();
        TryDamage(Ref<Transform>(collision.transform()), point, true);
    }
    DestroyBullet(false, true);
}

void BulletBase::OnTriggerEnter(engine::Collider& other) {
    // Other trigger volumes are ignored, so the projectile passes through zones without hitting
    // them.
    if (!_isActive || other.isTrigger()) return;
    TryDamage(HitTransformOf(other), other.ClosestPoint(transform().position()), true);
    DestroyBullet(false, true);
}

engine::Routine BulletBase::ClearTrail() {
    engine::TrailRenderer* trail = _trail.Get();
    if (!trail) co_return;
    // A negative time means that an earlier clear has not finished yet; saving it would lose the
    // real trail length.
    if (trail->time() >= 0) _trailTime = trail->time();
    trail->SetTime(-1);
    trail->Clear();
    co_await engine::NextFrame();
    // The trail is fetched again because it may have gone during the frame of waiting.
    if (engine::TrailRenderer* kept = _trail.Get()) kept->SetTime(_trailTime);
}

void BulletBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_shouldUseDamageInfo", _shouldUseDamageInfo);
    v("_damageInfo", _damageInfo);
    v("_speed", _speed);
    v("_raycastDistance", _raycastDistance);
    v("_raycastRadius", _raycastRadius);
    v("_isStaticRaycastDistance", _isStaticRaycastDistance);
    v("_isDestroy", _isDestroy);
    v("_destroyDelay", _destroyDelay);
    v("_hitEffect", _hitEffect);
    v("_hitLayers", _hitLayers);
    v("_breakFlyLayers", _breakFlyLayers);
    v("_ignoreTeamCharacter", _ignoreTeamCharacter);
    v("_sliceKnife", _sliceKnife);
    v("_rigidbody", _rigidbody);
    v("_collider", _collider);
    v("_root", _root);
    v("_trail", _trail);
    v("_attachedBehaviours", _attachedBehaviours);
    v("_unpin", _unpin);
    v("_startActivity", _startActivity);
    v("_hitSound", _hitSound);
    v("_armorDamageInfo", _armorDamageInfo);
}

}  // namespace game
