#pragma once

#include "gameplay/projectiles/BulletBase.h"

namespace game {

// Fattens the character it hits before the ordinary routing.
class BurgerGunBullet : public BulletBase {
    ENGINE_TYPE(BurgerGunBullet, BulletBase)

public:
    void Initialize() override;
    bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) override;

    void VisitFields(FieldVisitor& v) override;

    float _fantessProgressDamage = 0;
    Ref<Transform> _movingTransform;

protected:
    void Update() override;
};

}  // namespace game
