/*
 * Fades a canvas group in two stages, a delay and then a tween, held in turn in _showTweener. Show
 * starts this only under automatic control, while owners can start it themselves. Hide stops the
 * stage held and leaves the alpha where it is.
 */
#include "framework/ui/controls/DelayedShowUiElement.h"

#include "platform/tween/TweenManager.h"

namespace game {

void DelayedShowUiElement::Show() {
    if (!_isAutomaticControl) return;
    _showTweener.Kill();
    ShowElement();
}

void DelayedShowUiElement::Hide() { _showTweener.Kill(); }

void DelayedShowUiElement::Fade(bool isVisible, float delay, float duration) {
    if (!_canvasGroup) return;
    // Until the delay ends the group keeps the opposite state: alpha 0 and not interactable before
    // a show, alpha 1 and interactable before a hide.
    _canvasGroup->SetInteractable(!isVisible);
    _canvasGroup->SetAlpha(isVisible ? 0.0f : 1.0f);
    Ref<DelayedShowUiElement> self(this);
    Ref<engine::CanvasGroup> group = _canvasGroup;
    _showTweener = engine::Tweens().Delay(delay, [self, group, isVisible, duration] {
        if (!group) return;
        group->SetInteractable(isVisible);
        // The alpha set above is flipped: 1 - 0 = 1 for a show, 1 - 1 = 0 for a hide.
        const float target = 1.0f - group->alpha();
        engine::Tween fade = engine::Tweens()
                                 .To([group] { return group ? group->alpha() : 0.0f; },
                                     [group](float alpha) {
                                         if (group) group->SetAlpha(alpha);
                                     },
                                     target, duration)
                                 .SetUpdate(true)
                                 .SetTarget(group);
        // Lets Hide stop the fade too; without self the fade still runs, as it needs only group.
        if (self) self->_showTweener = fade;
    });
}

void DelayedShowUiElement::AfterFieldsWritten() {
    Super::AfterFieldsWritten();
    if (!_canvasGroup) _canvasGroup = sceneObject().GetComponent<engine::CanvasGroup>();
}

void DelayedShowUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_isAutomaticControl", _isAutomaticControl);
    v("_delayToShowButton", _delayToShowButton);
    v("_durationToShowButton", _durationToShowButton);
    v("_canvasGroup", _canvasGroup);
}

}  // namespace game
