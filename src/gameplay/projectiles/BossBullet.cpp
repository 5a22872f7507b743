/*
 * Each frame casts through the base first, then moves forward.
 */
#include "gameplay/projectiles/BossBullet.h"

namespace game {

void BossBullet::Update() {
    BulletBase::Update();
    MoveForward(transform());
}

}  // namespace game
