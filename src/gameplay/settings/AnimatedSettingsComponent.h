#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/switchables/SwitchableUiImage.h"
#include "platform/math/AnimationCurve.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

// A settings panel that also turns its buttons root on and off and can grow its buttons one after another. The
// root goes off only once a close has finished, and a reopen before that keeps it on.
class AnimatedSettingsComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(AnimatedSettingsComponent, Behaviour)

public:
    Ref<SceneObject> _buttonsRoot;
    std::vector<Ref<SwitchableUiImage>> _settingsButtons;
    Ref<SwitchableUiImage> _trackButton;
    Ref<SwitchableUiImage> _sfxButton;
    Ref<SwitchableUiImage> _tapticButton;
    std::vector<Ref<SwitchableUiImage>> _animatedShowButtons;
    Ref<engine::Image> _background;
    float _scalingDuration = 0;          // game seconds
    float _delayBetweenShowButtons = 0;  // game seconds
    engine::AnimationCurve _openCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool value);
    void SwitchSettingsAvailability() { SetIsOpen(!_isOpen); }

    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override { SwitchOpening(); }
    void Hide() override;

    void VisitFields(FieldVisitor& v) override;

private:
    // Animated once created while the component is active and enabled, at once otherwise.
    void SwitchOpening();
    engine::Routine OpeningRoutine(Vector3 targetScale, float targetFill, float duration, bool isStaggered);
    void StopAnimation();

    bool _isOpen = false;
    bool _isCreated = false;
    engine::RoutineHandle _openRoutine;  // the pending deactivation of the buttons root
    engine::RoutineHandle _animation;
    std::vector<engine::Tween> _tweens;
};

}  // namespace game
