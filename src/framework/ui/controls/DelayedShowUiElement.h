/*
 * Lets an owner choose the timing per call: ShowElement without arguments uses the two content
 * fields, and both directions end in Fade.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// Fades a canvas group in after a real-time delay when its screen is shown, or when its owner asks.
class DelayedShowUiElement : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(DelayedShowUiElement, Behaviour)

public:
    // When false, the screen's Show does nothing and the owner has to call ShowElement.
    bool _isAutomaticControl = true;
    float _delayToShowButton = 0;
    float _durationToShowButton = 0;
    // Left empty, it is taken from the element's own object after the fields are written; if none
    // is there, Fade does nothing.
    Ref<engine::CanvasGroup> _canvasGroup;

    float DelayToShowButton() const { return _delayToShowButton; }
    float DurationToShowButton() const { return _durationToShowButton; }

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;

    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { Fade(true, delay, duration); }
    void HideElement(float delay, float duration) { Fade(false, delay, duration); }

    void VisitFields(FieldVisitor& v) override;
    void AfterFieldsWritten() override;

private:
    void Fade(bool isVisible, float delay, float duration);

    // The pending delay, later the fade that follows it.
    engine::Tween _showTweener;
};

}  // namespace game
