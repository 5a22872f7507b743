#pragma once

#include "framework/Prelude.h"

namespace game {

// A debugging aid placed by hand: ticking _applyTimeScale applies _timeScale at once, through the immediate path.
class TimeScaleUtility : public Behaviour {
    ENGINE_TYPE(TimeScaleUtility, Behaviour)

public:
    float _timeScale = 1;
    bool _applyTimeScale = false;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Update() override;
};

}  // namespace game
