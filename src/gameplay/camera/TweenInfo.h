#pragma once

#include "platform/core/Fields.h"
#include "platform/math/AnimationCurve.h"

namespace game {

// A tween to a value: how long, to what, with which easing.
struct TweenInfo {
    float Duration = 0.0f;
    float Value = 0.0f;
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void VisitFields(engine::FieldVisitor& v) {
        v("Duration", Duration);
        v("Value", Value);
        v("Curve", Curve);
    }
};

}  // namespace game
