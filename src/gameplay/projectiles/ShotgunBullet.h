#pragma once

#include "gameplay/projectiles/DirectionalBullet.h"

namespace game {

// A pellet: hits only through its sphere cast, so a shell's pellets never stop each other.
class ShotgunBullet : public DirectionalBullet {
    ENGINE_TYPE(ShotgunBullet, DirectionalBullet)

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
