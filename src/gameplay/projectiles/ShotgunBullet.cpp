/*
 * Empty overrides keep collision and trigger events from reaching the base handlers.
 */
#include "gameplay/projectiles/ShotgunBullet.h"

namespace game {

void ShotgunBullet::OnCollisionEnter(const engine::Collision&) {}

void ShotgunBullet::OnTriggerEnter(engine::Collider&) {}

}  // namespace game
