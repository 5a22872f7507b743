#pragma once

#include "gameplay/projectiles/BulletBase.h"

namespace game {

// The boss's bullet keeps moving after a hit switched it off, until its lifetime ends.
class BossBullet : public BulletBase {
    ENGINE_TYPE(BossBullet, BulletBase)

protected:
    void Update() override;
};

}  // namespace game
