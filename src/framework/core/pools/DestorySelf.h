#pragma once

#include "framework/Prelude.h"

namespace game {

// Destroys its object once dtime seconds of game time have passed, checked every tenth frame: the object lives its
// time plus up to nine frames.
class DestorySelf : public Behaviour {
    ENGINE_TYPE(DestorySelf, Behaviour)

public:
    float dtime = 2;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
};

}  // namespace game
