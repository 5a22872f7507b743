/*
 * Feeds a win's progress into the skin bar once this element has appeared and holds the show
 * sequence while a full bar leads to the popup. FinishShow raises _isWaitSkin, which makes
 * CanShown false; the end of the fill starts a real-time delay, the delay opens the popup, and the
 * popup's callback lowers the flag and tries the show event again. Hiding by either route cancels
 * the wait.
 */
#include "meta/progress/AnimatedSkinProgressControlElement.h"

#include "framework/core/delays/DelayManager.h"

namespace game {

void AnimatedSkinProgressControlElement::FinishShow() {
    Super::FinishShow();
    if (!_skinUiController) return;
    if (!_skinUiController->IsCollected()) _skinUiController->AddProgress();
    // AddProgress sets the target before the bar moves, so a fill that will end full is already
    // known here.
    if (!_skinUiController->IsTargetCompleted()) return;
    _isWaitSkin = true;
    // Removing first keeps a repeated FinishShow from subscribing the handler twice.
    _skinUiController->OnCompleteFilling.Remove(this, &AnimatedSkinProgressControlElement::SkinUiControllerOnCompleteFilling);
    _skinUiController->OnCompleteFilling.Add(this, &AnimatedSkinProgressControlElement::SkinUiControllerOnCompleteFilling);
}

void AnimatedSkinProgressControlElement::SkinUiControllerOnCompleteFilling() {
    _skinUiController->OnCompleteFilling.Remove(this, &AnimatedSkinProgressControlElement::SkinUiControllerOnCompleteFilling);
    Ref<AnimatedSkinProgressControlElement> self(this);
    _showScreenRoutine = DelayManager::Instance()->ExecuteInTimeUnscaled(_delayToShowScreen, [self] {
        if (!self || !self->_skinUiController) return;
        self->_skinUiController->ShowProgressScreen([self] {
            if (!self) return;
            self->_isWaitSkin = false;
            self->TryInvokeShowEvent();
        });
    });
}

void AnimatedSkinProgressControlElement::StopWaiting() {
    _isWaitSkin = false;
    DelayManager::Instance()->StopExecuter(_showScreenRoutine);
    _showScreenRoutine = {};
    if (_skinUiController)
        _skinUiController->OnCompleteFilling.Remove(this, &AnimatedSkinProgressControlElement::SkinUiControllerOnCompleteFilling);
}

void AnimatedSkinProgressControlElement::Hide() {
    StopWaiting();
    Super::Hide();
}

void AnimatedSkinProgressControlElement::CompleteHide() {
    StopWaiting();
    Super::CompleteHide();
}

void AnimatedSkinProgressControlElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_skinUiController", _skinUiController);
    v("_delayToShowScreen", _delayToShowScreen);
}

}  // namespace game
