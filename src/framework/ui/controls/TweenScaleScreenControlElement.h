#pragma once

#include "framework/ui/controls/ScreenControlElementBase.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace game {

// Appears at once and then grows from _startValue to _endValue after a real-time delay.
class TweenScaleScreenControlElement : public ScreenControlElementBase {
    ENGINE_TYPE(TweenScaleScreenControlElement, ScreenControlElementBase)

public:
    float _delay = 0;
    // Added when every wait element had appeared before this one was shown.
    float _additionalShowDelay = 0;
    float _startValue = 0;
    float _endValue = 1;
    engine::AnimationCurve _showCurve;
    float _showDuration = 0;
    bool _shouldIgnoreTimeScale = true;

    void Show() override;
    void Hide() override;
    void CompleteHide() override;

    void VisitFields(FieldVisitor& v) override;

private:
    engine::Tween _tweener;
    engine::Tween _delayedStart;
};

}  // namespace game
