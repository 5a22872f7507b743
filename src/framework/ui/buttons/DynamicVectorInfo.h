#pragma once

#include "platform/core/Fields.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace game {

// One move of press feedback: toward TargetVector over Duration seconds, eased by Curve.
struct DynamicVectorInfo {
    float Duration = 0.1f;
    engine::Vector3 TargetVector = engine::Vector3::one();
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void VisitFields(engine::FieldVisitor& v) {
        v("Duration", Duration);
        v("TargetVector", TargetVector);
        v("Curve", Curve);
    }
};

}  // namespace game
