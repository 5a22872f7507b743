/*
 * Opens and closes a settings panel by scaling its buttons and filling its background. Create,
 * Hide and SetIsOpen set _isOpen and call SwitchOpening, which stops the running animation and
 * then either starts OpeningRoutine or applies the end state at once. _animation, _tweens and
 * _openRoutine hold the routine, its tweens and the pending switch-off of the root, so that a new
 * switch can cancel them.
 */
#include "gameplay/settings/AnimatedSettingsComponent.h"

#include "framework/core/delays/DelayManager.h"
#include "gameplay/settings/SettingsToggles.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void AnimatedSettingsComponent::Create() {
    _isOpen = false;
    SwitchOpening();
    // Set after the first switch, so that one puts the closed state in place without an animation.
    _isCreated = true;
}

void AnimatedSettingsComponent::Initialize(const ScreenBaseShowInfoPtr&) {
    WireSettingsToggles(_trackButton, _sfxButton, _tapticButton);
    Ref<AnimatedSettingsComponent> self(this);
    // The buttons get an action and a state query rather than a state of their own, so all of them
    // follow the one _isOpen.
    for (const Ref<SwitchableUiImage>& button : _settingsButtons) {
        if (!button) continue;
        button->Initialize(
            [self] {
                if (self) self->SwitchSettingsAvailability();
            },
            [self] { return self && self->IsOpen(); });
    }
}

void AnimatedSettingsComponent::Hide() {
    _isOpen = false;
    SwitchOpening();
}

void AnimatedSettingsComponent::SetIsOpen(bool value) {
    _isOpen = value;
    SwitchOpening();
}

void AnimatedSettingsComponent::SwitchOpening() {
    const Vector3 targetScale = _isOpen ? Vector3::one() : Vector3::zero();
    const float targetFill = _isOpen ? 1.0f : 0.0f;
    StopAnimation();
    // Before the component is created the animation would take no time: it is applied at once.
    if (isActiveAndEnabled() && _isCreated) {
        // Only opening is staggered. With three buttons and a delay of 0.1 their tweens start at
        // about 0, 0.1 and 0.2 seconds; closing starts them together.
        const bool isStaggered = _isOpen && !Mathf::Approximately(_delayBetweenShowButtons, 0.0f);
        _animation = StartRoutine(OpeningRoutine(targetScale, targetFill, _scalingDuration, isStaggered));
        return;
    }
    // A switch-off left from an earlier close would otherwise hide the root later, even if the
    // panel is now open.
    DelayManager::Instance()->StopExecuter(_openRoutine);
    if (_buttonsRoot) _buttonsRoot->SetActive(_isOpen);
    if (_background) _background->SetFillAmount(targetFill);
    for (const Ref<SwitchableUiImage>& button : _animatedShowButtons)
        if (button) button->transform().SetLocalScale(targetScale);
}

engine::Routine AnimatedSettingsComponent::OpeningRoutine(Vector3 targetScale, float targetFill, float duration,
                                                          bool isStaggered) {
    DelayManager::Instance()->StopExecuter(_openRoutine);
    _openRoutine = {};
    // On for closing too, or the shrinking wouldn't be seen; the delayed call below switches it
    // off once the tweens have had their time.
    if (_buttonsRoot) _buttonsRoot->SetActive(true);
    if (_background) _tweens.push_back(FillBackground(_background, targetFill, duration).SetEase(_openCurve));
    if (!_isOpen) {
        Ref<SceneObject> root = _buttonsRoot;
        _openRoutine = DelayManager::Instance()->ExecuteInTime(duration, [root] {
            if (root) root->SetActive(false);
        });
    }
    // A copy: the list may change while the routine waits.
    const std::vector<Ref<SwitchableUiImage>> buttons = _animatedShowButtons;
    for (const Ref<SwitchableUiImage>& button : buttons) {
        if (button)
            _tweens.push_back(
                engine::TransformTweens::Scale(button->transform(), targetScale, duration).SetEase(_openCurve));
        if (isStaggered) co_await engine::WaitForSeconds(_delayBetweenShowButtons);
    }
}

void AnimatedSettingsComponent::StopAnimation() {
    // A switch during a staggered opening must not let the old routine grow the buttons it had not reached.
    if (_animation) StopRoutine(_animation);
    _animation = {};
    // Tweens already started don't end with the routine, so they are killed one by one; otherwise
    // old and new ones would pull the same scale two ways.
    for (const engine::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void AnimatedSettingsComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_buttonsRoot", _buttonsRoot);
    v("_settingsButtons", _settingsButtons);
    v("_trackButton", _trackButton);
    v("_sfxButton", _sfxButton);
    v("_tapticButton", _tapticButton);
    v("_animatedShowButtons", _animatedShowButtons);
    v("_background", _background);
    v("_scalingDuration", _scalingDuration);
    v("_delayBetweenShowButtons", _delayBetweenShowButtons);
    v("_openCurve", _openCurve);
}

}  // namespace game
