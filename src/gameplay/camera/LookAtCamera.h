#pragma once

#include "framework/Prelude.h"

namespace game {

// A billboard toward the engine's main camera; mirrored in x so that its face reads the right way round.
class LookAtCamera : public Behaviour {
    ENGINE_TYPE(LookAtCamera, Behaviour)

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
