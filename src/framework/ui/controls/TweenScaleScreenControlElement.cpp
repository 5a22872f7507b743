#include "framework/ui/controls/TweenScaleScreenControlElement.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace game {

void TweenScaleScreenControlElement::Show() {
    Super::Show();
    transform().SetLocalScale(Vector3::one() * _startValue);
    const float delay = _delay + (_isSkipWaitElements ? _additionalShowDelay : 0.0f);
    Ref<TweenScaleScreenControlElement> self(this);
    _delayedStart = engine::Tweens().Delay(delay, [self] {
        if (!self) return;
        self->_tweener.Kill();
        self->_tweener = engine::TransformTweens::Scale(self->transform(), self->_endValue, self->_showDuration)
                             .SetUpdate(self->_shouldIgnoreTimeScale)
                             .SetTarget(self);
        // A curve left empty by content would hold the scale at 0: the library's ease stands in.
        if (self->_showCurve.length() > 0) self->_tweener.SetEase(self->_showCurve);
    });
}

void TweenScaleScreenControlElement::Hide() {
    Super::Hide();
    _tweener.Kill();
}

void TweenScaleScreenControlElement::CompleteHide() {
    // A re-show starts its own delay; the old one must not restart the tween later.
    _delayedStart.Kill();
    Hide();
}

void TweenScaleScreenControlElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_delay", _delay);
    v("_additionalShowDelay", _additionalShowDelay);
    v("_startValue", _startValue);
    v("_endValue", _endValue);
    v("_showCurve", _showCurve);
    v("_showDuration", _showDuration);
    v("_shouldIgnoreTimeScale", _shouldIgnoreTimeScale);
}

}  // namespace game
