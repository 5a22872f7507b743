#pragma once

#include "framework/Prelude.h"

namespace game {

// Destroys its object _destroyTime seconds of game time after its start.
class AutoDestroyEntity : public Behaviour {
    ENGINE_TYPE(AutoDestroyEntity, Behaviour)

public:
    float _destroyTime = 0;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
