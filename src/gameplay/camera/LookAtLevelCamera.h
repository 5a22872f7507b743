#pragma once

#include "framework/Prelude.h"

namespace game {

// Keeps turned toward the current level's camera rig.
class LookAtLevelCamera : public Behaviour {
    ENGINE_TYPE(LookAtLevelCamera, Behaviour)

protected:
    void Update() override;
};

}  // namespace game
