/*
 * Delays the base Show and Hide around animator triggers. Show waits once, then triggers and
 * appears; Hide waits, triggers, waits again and then hides. Each call first drops the pending
 * steps, so the latest call wins.
 */
#include "framework/ui/controls/AnimatedScreenControlElement.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/screens/AnimatorUtills.h"

namespace game {

void AnimatedScreenControlElement::Show() {
    StopRoutines();
    // With _showDelay 0.5 and _additionalShowDelay 0.25 the wait is 0.75 s when
    // _isSkipWaitElements is set, else 0.5 s.
    const float delay = _showDelay + (_isSkipWaitElements ? _additionalShowDelay : 0.0f);
    Ref<AnimatedScreenControlElement> self(this);
    _showRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(delay, [self] {
        if (!self) return;
        self->FinishShow();
        self->ScreenControlElementBase::Show();
    });
}

void AnimatedScreenControlElement::FinishShow() {
    if (_animator) _animator->SetTrigger(AnimatorUtills::AnimatorConstants::SHOW_KEY);
}

void AnimatedScreenControlElement::Hide() {
    StopRoutines();
    Ref<AnimatedScreenControlElement> self(this);
    _hideRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(_hideStartDelay, [self] {
        if (!self) return;
        if (self->_animator) self->_animator->SetTrigger(AnimatorUtills::AnimatorConstants::HIDE_KEY);
        // This handle replaces the spent first one, so StopRoutines can cancel either step. With
        // _hideStartDelay 0.2 and _hideDuration 0.5 the base Hide runs 0.7 s after the call.
        self->_hideRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(self->_hideDuration, [self] {
            if (self) self->ScreenControlElementBase::Hide();
        });
    });
}

void AnimatedScreenControlElement::CompleteHide() {
    StopRoutines();
    // The base version calls its own Hide by qualified name, so the delayed override isn't started
    // again.
    Super::CompleteHide();
}

void AnimatedScreenControlElement::StopRoutines() {
    DelayManager::Instance()->StopExecuter(_showRoutine);
    DelayManager::Instance()->StopExecuter(_hideRoutine);
    _showRoutine = {};
    _hideRoutine = {};
}

void AnimatedScreenControlElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_showDelay", _showDelay);
    v("_additionalShowDelay", _additionalShowDelay);
    v("_animator", _animator);
    v("_hideStartDelay", _hideStartDelay);
    v("_hideDuration", _hideDuration);
}

}  // namespace game
