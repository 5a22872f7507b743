#pragma once

#include "framework/Prelude.h"
#include "framework/ui/meters/SuccessfulActionSettings.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/math/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A meter whose indicator sweeps between its two ends in real time, from its screen's Show until it is stopped; the
// stop position picks a band of the settings. The forms say how a ratio in [0, 1] places the indicator.
class SuccessfulActionUiController : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SuccessfulActionUiController, Behaviour)

public:
    virtual float CurrentRatio() const = 0;
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    void Create() override {}
    virtual void ApplyRatio(float ratio) = 0;

    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override { StopRunTweener(); }

    // Stops the indicator and answers the band where it stands.
    SuccessfulActionType Stop();
    // The ResultValue of the band where the indicator stands; 0 outside every band.
    float CurrentResult() const;
    void StopRunTweener() { _runTweener.Kill(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Ref<engine::RectTransform> _movingTransform;

private:
    void Run();
    // The ratio or the value, as the settings' bands are written.
    const SuccessfulActionInfo* CurrentInfo() const;

    Ref<SuccessfulActionSettings> _settings;
    float _runSpeed = 0.0f;
    engine::Ease _runEase = engine::Ease::Linear;
    float _startRatio = 0.75f;
    bool _useRatioForResult = true;
    engine::Tween _runTweener;
};

}  // namespace game
