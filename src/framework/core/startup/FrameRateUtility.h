#pragma once

#include "framework/Prelude.h"

namespace game {

// Holds the frame rate content wants; it applies nothing on creation.
class FrameRateUtility : public Behaviour {
    ENGINE_TYPE(FrameRateUtility, Behaviour)

public:
    int _frameRate = 0;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override {}
};

}  // namespace game
