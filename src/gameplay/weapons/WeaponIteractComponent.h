#pragma once

#include "framework/Prelude.h"

namespace game {

// A weapon effect that builds up on a character (burning, ice, inflating, sheep). The weapon effects' own code
// completes it; the enemy initializes and disposes it with itself.
class WeaponIteractComponent : public Behaviour {
    ENGINE_TYPE(WeaponIteractComponent, Behaviour)

public:
    virtual void Initialize() {}
    virtual void Dispose() {}
};

}  // namespace game
