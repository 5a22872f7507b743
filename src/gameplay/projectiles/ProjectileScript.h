#pragma once

#include "gameplay/projectiles/Grenade.h"

namespace game {

// A grenade that keeps its nose along its flight and, with a constant force, is pushed all the way (the rocket).
class ProjectileScript : public Grenade {
    ENGINE_TYPE(ProjectileScript, Grenade)

protected:
    void FixedUpdate() override;
};

}  // namespace game
