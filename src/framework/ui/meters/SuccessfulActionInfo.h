#pragma once

#include "framework/ui/meters/SuccessfulActionType.h"

namespace game {

// One band of a meter: positions up to MaxRatio give ActionType and ResultValue.
struct SuccessfulActionInfo {
    SuccessfulActionType ActionType = SuccessfulActionType::None;
    float MaxRatio = 0.0f;
    float ResultValue = 0.0f;

    void VisitFields(engine::FieldVisitor& v) {
        v("ActionType", ActionType);
        v("MaxRatio", MaxRatio);
        v("ResultValue", ResultValue);
    }
};

}  // namespace game
