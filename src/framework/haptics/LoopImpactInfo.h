#pragma once

#include "framework/Prelude.h"
#include "framework/haptics/ImpactFeedback.h"

namespace game {

// An impact repeated every Delay seconds of scaled game time.
struct LoopImpactInfo {
    game::ImpactFeedback ImpactFeedback = game::ImpactFeedback::None;
    float Delay = 0;

    void VisitFields(FieldVisitor& v) {
        v("ImpactFeedback", ImpactFeedback);
        v("Delay", Delay);
    }
};

}  // namespace game
