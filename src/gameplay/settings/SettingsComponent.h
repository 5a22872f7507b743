#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/switchables/SwitchableUiImage.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

// A settings panel whose three toggles grow out of its button while its background fills; hiding the screen
// closes it.
class SettingsComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SettingsComponent, Behaviour)

public:
    Ref<SwitchableUiImage> _settingsButton;
    Ref<SwitchableUiImage> _trackButton;
    Ref<SwitchableUiImage> _sfxButton;
    Ref<SwitchableUiImage> _tapticButton;
    Ref<engine::Image> _background;
    float _timeScaling = 0;  // game seconds

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool value);
    void SwitchSettingsAvailability() { SetIsOpen(!_isOpen); }

    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override {}
    void Hide() override { SetIsOpen(false); }

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Ref<SwitchableUiImage>> Toggles() const { return {_trackButton, _sfxButton, _tapticButton}; }

    bool _isOpen = false;
    std::vector<engine::Tween> _tweens;
};

}  // namespace game
