#pragma once

#include "gameplay/characters/health/DamageInfo.h"

namespace game {

// Something explosions and projectiles can harm besides characters.
class IDamaged {
public:
    virtual ~IDamaged() = default;
    virtual void Damage(const DamageInfo& info) = 0;
    virtual void Kill() = 0;
};

}  // namespace game
