#pragma once

#include "framework/Prelude.h"

namespace game {

// Keeps its scene object across scene loads.
class DontDestroyEntity : public Behaviour {
    ENGINE_TYPE(DontDestroyEntity, Behaviour)

protected:
    void Awake() override;
};

}  // namespace game
