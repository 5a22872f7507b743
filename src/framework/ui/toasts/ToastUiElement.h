#pragma once

#include "framework/ui/toasts/TextualToastInfo.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// One toast on screen, taken from the pool. Its animator appears when its object is activated and leaves on
// "Hide"; OnShowed is raised when the toast has gone.
class ToastUiElement : public Behaviour {
    ENGINE_TYPE(ToastUiElement, Behaviour)

public:
    static int HideTriggerName();

    Event<ToastUiElement&> OnShowed;

    Ref<engine::Animator> _animator;
    Ref<engine::Text> _text;
    Ref<engine::RectTransform> _rectTransform;

    Ref<engine::RectTransform> RectTransform() const { return _rectTransform; }

    void Show(const TextualToastInfo& info, const ToastExtendedTextInfo& textInfo);
    void ApplyRect(const engine::RectTransform& rect);
    void ApplyTextInfo(const ToastExtendedTextInfo& textInfo);
    ToastExtendedTextInfo Current() const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
