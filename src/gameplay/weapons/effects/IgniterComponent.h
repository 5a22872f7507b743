#pragma once

#include "gameplay/weapons/WeaponIteractComponent.h"

namespace game {

// Burning: at completion the character burns and, an enemy, panics until the kill.
class IgniterComponent : public WeaponIteractComponent {
    ENGINE_TYPE(IgniterComponent, WeaponIteractComponent)

protected:
    void DamageFinished() override;
};

}  // namespace game
