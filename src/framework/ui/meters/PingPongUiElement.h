#pragma once

#include "framework/Prelude.h"
#include "framework/core/utils/VectorAxis.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A marker run along its bar, on game time, again and again: each sweep restarts from the bar's start, so a curve
// that rises and falls makes it go out and back in one sweep.
class PingPongUiElement : public Behaviour {
    ENGINE_TYPE(PingPongUiElement, Behaviour)

public:
    void StartMoving();
    void StopMoving();
    // Where the marker stands along its axis, 0 at the start and 1 at the end; 1 without an axis, 0 on a bar no
    // longer than the offset.
    float Progress() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    // A sweep of one axis (0 = x, 1 = y) from half the offset to the bar's size less half the offset.
    engine::Tween Sweep(int axis);

    Ref<engine::RectTransform> _target;
    Ref<engine::RectTransform> _rootRect;
    float _sizeOffset = 0.0f;
    float _duration = 1.0f;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    VectorAxis _axis = VectorAxis::X;
    engine::Tween _tweener;
    // Only when both axes are set.
    engine::Tween _tweenerY;
};

}  // namespace game
