/*
 * Throws a physics body and ends it in a blast that harms characters, breaks props and pushes
 * other bodies. Initialize resets the body and marks a launch as pending, and the next FixedUpdate
 * performs it once. A ragdoll hit or the end of the lifetime leads to Explosion, which gathers
 * colliders around the grenade, handles them by layer and then returns it to the pool. The base's
 * _isDestroyed flag keeps a second trigger from exploding it again.
 */
#include "gameplay/projectiles/Grenade.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/utils/LayersNames.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/characters/health/IDamaged.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {

namespace {

// A pushed prop takes the same push two and three frames after the blast.
constexpr int FirstPushFrames = 2;
constexpr int SecondPushFrames = 3;

// The push does not weaken with distance, since the direction is normalized. A body straight along
// x with an additional (0, 1, 0) and force 10 gets (10, 10, 0).
void PushAway(const Ref<engine::Rigidbody>& body, const Vector3& centre, const Vector3& additional, float force) {
    if (!body) return;
    body->AddForce(((body->position() - centre).normalized() + additional) * force);
}

}  // namespace

void Grenade::Initialize() {
    BulletBase::Initialize();
    if (_rigidbody) {
        _rigidbody->SetVelocity(Vector3::zero());
        _rigidbody->SetAngularVelocity(Vector3::zero());
    }
    // With _useConstantForce set, no launch is made here.
    _isLaunchPending = !_useConstantForce;
    if (_idleSound) _idleSound->Play(false);
    // This collider serves as the measure of the blast radius, so it stays disabled and makes no
    // contacts.
    if (_radiusCollider) _radiusCollider->SetEnabled(false);
    // Overrides _startActivity, which the base has just applied.
    SwitchActivity(true);
}

void Grenade::FixedUpdate() {
    if (!_isLaunchPending) return;
    // Cleared before the mass check, so a grenade that cannot be launched does not try again at
    // each physics step.
    _isLaunchPending = false;
    if (!_rigidbody || _rigidbody->mass() <= 0) return;
    // The velocity change the launch force gives over one physics step at scale 1: the same at every time scale,
    // also at 0, where force / scale has no value.
    const float change = _speed * TimeManager::Instance().BaseFixedDeltaTime() / _rigidbody->mass();
    // With _speed 500, a step of 0.02 and mass 2, the grenade gains 5 units per second.
    _rigidbody->AddForce(transform().forward() * change, engine::ForceMode::VelocityChange);
}

bool Grenade::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) {
    const bool result = BulletBase::TryDamage(hitTransform, hitPoint, canHit);
    // The base has dealt its direct hit by now. Explosion then returns the grenade to the pool, so
    // a later DestroyBullet from the caller has no effect.
    if (hitTransform && LayersNames::IsOn(*hitTransform, LayersNames::Ragdoll)) Explosion();
    return result;
}

void Grenade::DestroyTimerCompleted() {
    // The blast must come first, because Explosion does nothing once the grenade is marked as
    // destroyed.
    Explosion();
    BulletBase::DestroyTimerCompleted();
}

void Grenade::Explosion() {
    if (!sceneObject().activeInHierarchy() || _isDestroyed) return;
    if (_explosionEffect) {
        if (auto spawned = EffectsUtils::Spawn(*_explosionEffect); spawned && spawned->Effect())
            spawned->Effect()->transform().SetPosition(transform().position());
    }
    if (!_explosionSound.empty()) SoundManager::Instance()->PlaySfx(_explosionSound);
    const Vector3 centre = transform().position();
    // Without a radius collider the blast has a radius of 0.
    const float radius = _radiusCollider ? _radiusCollider->scaledRadius() : 0;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius)) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        // Colliders without a rigid body are skipped, and so is the grenade's own body.
        if (!body || body == _rigidbody.Get()) continue;
        Transform& part = body->transform();
        if (LayersNames::IsOn(part, LayersNames::Ragdoll)) {
            Ref<CharacterBase> character = CharacterOf(part);
            // The blast spares the grenade's own Team; _ignoreTeamCharacter is not consulted here.
            if (!character || character->Team() == Team) continue;
            // The force points away from the blast centre, not along the flight as in a direct
            // hit.
            _damageInfo.ForceDirection = (part.position() - centre).normalized();
            _damageInfo.HitPoint = part.position();
            _damageInfo.HitRigidbody = Ref<engine::Rigidbody>(body);
            // The health refuses the parts after the one that killed.
            if (Ref<HealthComponent> health = character->HealthComponent()) health->TryDamage(_damageInfo);
        } else if (LayersNames::IsOn(part, LayersNames::Breakable)) {
            if (auto* breakable = body->GetComponent<BreakableObjects::BreakableObject>()) breakable->TriggerBreak();
        } else {
            // The grenade is back in its pool by then: the pushes keep their own copies.
            const Ref<engine::Rigidbody> pushed(body);
            const Vector3 additional = _damageInfo.AdditionalDirection;
            const float force = _damageInfo.Force;
            auto push = [pushed, centre, additional, force] { PushAway(pushed, centre, additional, force); };
            DelayManager::Instance()->ExecuteInNFrames(FirstPushFrames, push);
            DelayManager::Instance()->ExecuteInNFrames(SecondPushFrames, push);
            if (auto* damaged = body->GetComponent<IDamaged>()) damaged->Damage(_damageInfo);
        }
    }
    // Comes after the loop, which still needs the grenade's damage data and Team. It is forced, so
    // _isDestroy does not matter.
    DestroyBullet(true, true);
}

void Grenade::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_useConstantForce", _useConstantForce);
    v("_radiusCollider", _radiusCollider);
    v("_idleSound", _idleSound);
    v("_shouldBlowOnCollision", _shouldBlowOnCollision);
    v("_explosionEffect", _explosionEffect);
    v("_explosionSound", _explosionSound);
}

}  // namespace game
