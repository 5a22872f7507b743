#pragma once

#include "gameplay/projectiles/BulletBase.h"

namespace game {

// A straight bullet: rolled at random about its flight at each shot, it tests its way and then moves on.
class DirectionalBullet : public BulletBase {
    ENGINE_TYPE(DirectionalBullet, BulletBase)

public:
    void Initialize() override;
    bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) override;

protected:
    void Update() override;
};

}  // namespace game
