#pragma once

#include "gameplay/weapons/WeaponBase.h"

namespace game {

// An enemy's fist: any Player-team body part entering its volume dies at once, with the kill's slow motion. A
// blocked fist does nothing.
class Punch : public WeaponBase {
    ENGINE_TYPE(Punch, WeaponBase)

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
