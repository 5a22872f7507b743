#pragma once

#include "gameplay/weapons/GrenadeLauncherScriptKTRV.h"

namespace game {

// The launcher firing the arrow; its own haptic plays on every release, also a refused one.
class CrossbowWeapon : public GrenadeLauncherScriptKTRV {
    ENGINE_TYPE(CrossbowWeapon, GrenadeLauncherScriptKTRV)

public:
    void TryShot(const Vector3& shotPoint, bool isHit) override;
};

}  // namespace game
