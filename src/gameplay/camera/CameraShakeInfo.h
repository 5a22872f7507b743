#pragma once

#include "platform/core/Fields.h"

namespace game {

// A shake of the rig: random offsets of up to Amount metres for Duration seconds, the amount falling by
// DecreaseFactor per second.
struct CameraShakeInfo {
    float Duration = 0.0f;
    float Amount = 0.0f;
    float DecreaseFactor = 0.0f;
    // Real time instead of game time.
    bool IsUnscale = false;

    static constexpr CameraShakeInfo Default() { return {0.2f, 0.1f, 0.0f, false}; }

    void VisitFields(engine::FieldVisitor& v) {
        v("Duration", Duration);
        v("Amount", Amount);
        v("DecreaseFactor", DecreaseFactor);
        v("IsUnscale", IsUnscale);
    }
};

}  // namespace game
