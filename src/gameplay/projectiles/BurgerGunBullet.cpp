/*
 * Adds fatness to a struck character and then lets the base route the hit. The projectile is moved
 * by its transform, after the base has cast along the way ahead.
 */
#include "gameplay/projectiles/BurgerGunBullet.h"

#include "framework/core/utils/LayersNames.h"
#include "gameplay/weapons/effects/FatnessComponent.h"
#include "platform/core/Layers.h"

namespace game {

void BurgerGunBullet::Initialize() {
    BulletBase::Initialize();
    // Set at each shot, so it replaces a value loaded through VisitFields.
    _movingTransform = Ref<Transform>(&transform());
}

void BurgerGunBullet::Update() {
    BulletBase::Update();
    if (Transform* moving = _movingTransform.Get()) MoveForward(*moving);
}

bool BurgerGunBullet::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) {
    // A character without fatness is routed as any other hit.
    if (hitTransform && hitTransform->sceneObject().layer() == engine::Layers::NameToLayer(LayersNames::Character))
        if (auto* fatness = hitTransform->GetComponent<FatnessComponent>()) fatness->Damage(_fantessProgressDamage);
    // The base result alone decides whether the hit asks for the flight's end.
    return BulletBase::TryDamage(hitTransform, hitPoint, canHit);
}

void BurgerGunBullet::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_fantessProgressDamage", _fantessProgressDamage);
    v("_movingTransform", _movingTransform);
}

}  // namespace game
