#include "gameplay/projectiles/BurgerGunBullet.h"

#include "framework/core/utils/LayersNames.h"
#include "gameplay/levels/SeamCall.h"
#include "gameplay/projectiles/ProjectileSeams.h"
#include "platform/core/Layers.h"

namespace game {

void BurgerGunBullet::Initialize() {
    BulletBase::Initialize();
    _movingTransform = Ref<Transform>(&transform());
}

void BurgerGunBullet::Update() {
    BulletBase::Update();
    if (Transform* moving = _movingTransform.Get()) MoveForward(*moving);
}

bool BurgerGunBullet::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) {
    // A character without fatness is routed as any other hit.
    if (hitTransform && hitTransform->sceneObject().layer() == engine::Layers::NameToLayer(LayersNames::Character))
        CallSeam(ProjectileSeams::Instance().FatnessDamage, "ProjectileSeams::FatnessDamage", hitTransform,
                 _fantessProgressDamage);
    return BulletBase::TryDamage(hitTransform, hitPoint, canHit);
}

void BurgerGunBullet::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_fantessProgressDamage", _fantessProgressDamage);
    v("_movingTransform", _movingTransform);
}

}  // namespace game
