/*
 * Plays one toast from start to end. Show fills in the text, activates the animator's object and
 * chains two unscaled delays: the first sets the hide trigger, the second deactivates that object
 * and raises OnShowed.
 */
#include "framework/ui/toasts/ToastUiElement.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/screens/AnimatorUtills.h"

namespace game {

int ToastUiElement::HideTriggerName() {
    static const int hash = engine::Animator::StringToHash(AnimatorUtills::AnimatorConstants::HIDE_KEY);
    return hash;
}

void ToastUiElement::Show(const TextualToastInfo& info, const ToastExtendedTextInfo& textInfo) {
    if (_text) _text->SetText(info.Text);
    ApplyTextInfo(textInfo);
    if (_animator) _animator->sceneObject().SetActive(true);
    Ref<ToastUiElement> self(this);
    // Copied because the callback runs after Show has returned, when the info reference may no
    // longer be valid.
    const float hideDuration = info.HideDuration;
    // With the default times of 1 and 0.5 the hide trigger is set after 1 second and OnShowed
    // follows at about 1.5 seconds.
    DelayManager::Instance()->ExecuteInTimeUnscaled(info.DelayToHide, [self, hideDuration] {
        if (!self) return;
        if (self->_animator) self->_animator->SetTrigger(HideTriggerName());
        DelayManager::Instance()->ExecuteInTimeUnscaled(hideDuration, [self] {
            if (!self) return;
            if (self->_animator) self->_animator->sceneObject().SetActive(false);
            self->OnShowed.Invoke(*self);
        });
    });
}

void ToastUiElement::ApplyRect(const engine::RectTransform& rect) {
    if (!_rectTransform) return;
    // Copies scale, anchors and size but no position, which the popup sets itself.
    transform().SetLocalScale(rect.transform().localScale());
    _rectTransform->SetAnchorMin(rect.anchorMin());
    _rectTransform->SetAnchorMax(rect.anchorMax());
    _rectTransform->SetSizeDelta(rect.sizeDelta());
}

void ToastUiElement::ApplyTextInfo(const ToastExtendedTextInfo& textInfo) {
    if (!_text) return;
    _text->SetColor(textInfo.TextColor);
    _text->SetFontSize(textInfo.FontSize);
}

ToastExtendedTextInfo ToastUiElement::Current() const {
    // Without a text the struct's defaults are returned, white at size 14.
    if (!_text) return {};
    return {_text->color(), _text->fontSize()};
}

void ToastUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_animator", _animator);
    v("_text", _text);
    v("_rectTransform", _rectTransform);
}

}  // namespace game
