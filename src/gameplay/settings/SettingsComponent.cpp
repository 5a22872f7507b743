/*
 * Switches a settings panel between closed and open by tweening its toggles' scale and its
 * background's fill. Create puts everything into the closed look without a tween, Initialize
 * connects the buttons, and each later change goes through SetIsOpen, which replaces the tweens
 * kept in _tweens.
 */
#include "gameplay/settings/SettingsComponent.h"

#include "gameplay/settings/SettingsToggles.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void SettingsComponent::Create() {
    for (const Ref<SwitchableUiImage>& toggle : Toggles())
        if (toggle) toggle->transform().SetLocalScale(Vector3::zero());
    if (_background) _background->SetFillAmount(0);
    _isOpen = false;
}

// The toggles are wired before the early return, so they work on a panel that has no settings
// button.
void SettingsComponent::Initialize(const ScreenBaseShowInfoPtr&) {
    WireSettingsToggles(_trackButton, _sfxButton, _tapticButton);
    if (!_settingsButton) return;
    Ref<SettingsComponent> self(this);
    _settingsButton->Initialize(
        [self] {
            if (self) self->SwitchSettingsAvailability();
        },
        [self] { return self && self->IsOpen(); });
}

// _isOpen changes at once, before the tweens end, so IsOpen tells where the panel is heading and a
// click halfway through a close opens it again. Passing the current value still restarts the
// tweens.
void SettingsComponent::SetIsOpen(bool value) {
    _isOpen = value;
    // A quick reopen takes over from the running close instead of fighting it.
    for (const engine::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    const Vector3 scale = value ? Vector3::one() : Vector3::zero();
    for (const Ref<SwitchableUiImage>& toggle : Toggles())
        if (toggle)
            _tweens.push_back(
                engine::TransformTweens::Scale(toggle->transform(), scale, _timeScaling).SetEase(engine::Ease::Linear));
    if (_background)
        _tweens.push_back(FillBackground(_background, value ? 1.0f : 0.0f, _timeScaling).SetEase(engine::Ease::Linear));
}

void SettingsComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_settingsButton", _settingsButton);
    v("_trackButton", _trackButton);
    v("_sfxButton", _sfxButton);
    v("_tapticButton", _tapticButton);
    v("_background", _background);
    v("_timeScaling", _timeScaling);
}

}  // namespace game
