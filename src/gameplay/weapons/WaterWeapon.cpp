/*
 * Applies water in two ways that share HurtBodyPart and _damageInfo. While dragging, TryShot
 * follows the ray under the finger each frame; separately, OnTriggerStay handles bodies that
 * remain inside the weapon's trigger volume. Both sort targets by layer, but they differ in how
 * they push and in when they set off an obstacle. Sound and haptics follow the drag.
 */
#include "gameplay/weapons/WaterWeapon.h"

#include "framework/core/utils/LayersNames.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {

void WaterWeapon::Dispose() {
    PushingWeapon::Dispose();
    StopLoop(TapticSettings::Instance()->WaterShootingFeedBack());
    StopShotSound();
}

void WaterWeapon::StartDragging() {
    PushingWeapon::StartDragging();
    // Without this test a weapon whose effect is missing would start a loop and a sound with no
    // stream to go with them.
    if (!_isShooting) return;
    StartLoop(TapticSettings::Instance()->WaterShootingFeedBack());
    StartShotSound();
}

void WaterWeapon::EndDragging() {
    PushingWeapon::EndDragging();
    StopLoop(TapticSettings::Instance()->WaterShootingFeedBack());
    StopShotSound();
}

// Fills in the struck part and the direction but leaves _damageInfo.Force as it stands, so a
// caller that wants a particular force must set it beforehand.
void WaterWeapon::HurtBodyPart(Transform& part, const Vector3& direction) {
    auto* entity = part.GetComponent<CollisionEntity>();
    Ref<CharacterBase> character =
        entity && entity->CharacterCollision() ? entity->CharacterCollision()->Character() : nullptr;
    if (!character || !character->HealthComponent()) return;
    // Null when the part has no rigid body of its own; the damage is still passed on.
    _damageInfo.HitRigidbody = Ref<engine::Rigidbody>(part.GetComponent<engine::Rigidbody>());
    _damageInfo.ForceDirection = direction;
    character->HealthComponent()->TryDamage(_damageInfo);
}

void WaterWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    PushingWeapon::TryShot(shotPoint, isHit);
    engine::RaycastHit hit;
    if (!StreamRaycast(hit) || !hit.transform()) return;
    Transform& target = *hit.transform();
    if (LayersNames::IsOn(target, LayersNames::Ragdoll)) {
        if (!target.GetComponent<CollisionEntity>()) return;
        // Scaled by frame time because this runs every frame: a _force of 600 gives 10 at 1/60 s
        // and 20 at 1/30 s, the same total per second.
        _damageInfo.Force = _force * Time::deltaTime();
        // The direction is not normalized, so its length is the distance from the weapon to the
        // hit point.
        HurtBodyPart(target, hit.point() - transform().position());
    } else if (LayersNames::IsOn(target, LayersNames::Obstacle)) {
        // The stream sets off only obstacles that accept force, yet any obstacle with a rigid body
        // is pushed below.
        if (auto* obstacle = target.GetComponent<ObstacleBase>(); obstacle && obstacle->ActivateOnForce())
            obstacle->TryActivate();
        if (engine::Rigidbody* body = hit.rigidbody()) {
            // AimCamera is used unchecked because StreamRaycast has already failed if there was no
            // camera.
            const Vector3 direction = (hit.point() - AimCamera()->transform().position()).normalized();
            body->AddForce(direction * _breakableForce);
        }
    } else if (LayersNames::IsOn(target, LayersNames::Breakable)) {
        if (auto* breakable = target.GetComponent<BreakableObjects::BreakableObject>()) breakable->TriggerBreak();
    }
}

void WaterWeapon::OnTriggerStay(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    // A compound body's colliders may sit on child objects, so the layer and components are read
    // from the rigid body's object when there is one.
    Transform& target = body ? body->transform() : other.transform();
    if (LayersNames::IsOn(target, LayersNames::Ragdoll)) {
        HurtBodyPart(target, target.position() - transform().position());
    } else if (LayersNames::IsOn(target, LayersNames::Obstacle)) {
        // Contact with the volume needs no ActivateOnForce, unlike the ray.
        if (auto* obstacle = target.GetComponent<ObstacleBase>()) obstacle->TryActivate();
    } else if (LayersNames::IsOn(target, LayersNames::Breakable) && body && _sphereCollider) {
        // Props in the volume are pushed along the sphere's forward axis and not broken; breaking
        // is left to the ray.
        body->AddForce(_sphereCollider->transform().forward() * _breakableForce);
    }
}

void WaterWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_force", _force);
    v("_breakableForce", _breakableForce);
    v("_unpin", _unpin);
    v("_sphereCollider", _sphereCollider);
    v("_damageInfo", _damageInfo);
}

}  // namespace game
