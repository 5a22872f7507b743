/*
 * Flies and spins the knife each frame while it is active, then fixes it to what it hits. Hits
 * arrive by two routes: TryDamage works from the hit transform, HitCharacter from the rigidbody
 * kept in _damageInfo. Both let the base class handle the hit first and then decide whether the
 * knife sticks, breaks or is left as it is.
 */
#include "gameplay/projectiles/Knife.h"

#include "framework/core/utils/LayersNames.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void Knife::Start() {
    // A knife placed in a scene by content stays inert.
    if (!_isWeaponSpawn) SwitchActivity(false);
}

void Knife::Update() {
    BulletBase::Update();
    // The base update has already run here, so an inactive knife still gets it but neither turns
    // nor moves.
    if (!_isActive) return;
    // The speed is in radians per second: the default 20 gives about 1146 degrees a second.
    if (Transform* root = _root.Get())
        root->Rotate(_rotationAxis, _rotationSpeed * Time::deltaTime() * Mathf::Rad2Deg, engine::Space::Self);
    MoveForward(transform());
}

bool Knife::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) {
    const bool ok = BulletBase::TryDamage(hitTransform, hitPoint, canHit);
    Ref<Transform> target = hitTransform;
    // After a character hit the knife follows the body part's rigidbody, and the layer tests below
    // look at that object too.
    if (WasCharacterHit() && LastHitRigidbody()) target = Ref<Transform>(&LastHitRigidbody()->transform());
    Transform* t = target.Get();
    if (!t) return ok;
    const int layer = t->sceneObject().layer();
    if (layer == engine::Layers::NameToLayer(LayersNames::Ragdoll)) {
        auto* entity = t->GetComponent<CollisionEntity>();
        Ref<CharacterBase> character =
            entity && entity->CharacterCollision() ? entity->CharacterCollision()->Character() : nullptr;
        // On the ragdoll layer the knife sticks only in a living character.
        if (character && character->IsAlive()) AttachBullet(target, hitPoint);
        return ok;
    }
    if (layer == engine::Layers::NameToLayer(LayersNames::Breakable)) {
        DestroyBullet(true, true);
        return ok;
    }
    AttachBullet(target, hitPoint);
    if (layer == engine::Layers::NameToLayer(LayersNames::Armor)) DestroyBullet(true, true);
    return ok;
}

void Knife::HitCharacter(CharacterBase& character) {
    BulletBase::HitCharacter(character);
    engine::Rigidbody* body = _damageInfo.HitRigidbody.Get();
    // A knife already marked destroyed must not be attached.
    if (!body || _isDestroyed) return;
    Transform& part = body->transform();
    auto* collider = part.GetComponent<engine::Collider>();
    // The closest point puts the knife on the collider's surface; without a collider the raw hit
    // point is used.
    AttachBullet(Ref<Transform>(&part), collider ? collider->ClosestPoint(_damageInfo.HitPoint) : _damageInfo.HitPoint);
}

void Knife::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rotationAxis", _rotationAxis);
    v("_rotationSpeed", _rotationSpeed);
}

}  // namespace game
