#pragma once

#include "framework/Prelude.h"

namespace game {

// The body slicer a killing cut goes through: it keeps the cut's direction and force for the blade that passes
// through the body. The slicing code completes it.
class CharacterLocalSlicer : public Behaviour {
    ENGINE_TYPE(CharacterLocalSlicer, Behaviour)

public:
    virtual void Initialize() {}
    virtual void Dispose() {}

    Vector3 SliceDirection;
    float SliceForce = 0;
};

}  // namespace game
