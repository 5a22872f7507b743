/*
 * Moves the indicator with a tween that feeds ApplyRatio and, on completion, calls Run again for
 * the way back, until the tween is killed. The result is read from where the indicator stands at
 * that moment, so Stop kills the tween before it looks up the band, and CurrentResult called after
 * it reads the same band.
 */
#include "framework/ui/meters/SuccessfulActionUiController.h"

#include <cmath>

#include "framework/ui/RequiredField.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SuccessfulActionUiController::Show() {
    ApplyRatio(_startRatio);
    Run();
}

void SuccessfulActionUiController::Run() {
    const float from = CurrentRatio();
    // Only a start at about 1 goes down. From 0.75 the sweeps run to 1, then to 0, then to 1
    // again.
    const float target = engine::Mathf::Approximately(from, 1.0f) ? 0.0f : 1.0f;
    _runTweener.Kill();
    Ref<SuccessfulActionUiController> self(this);
    // The time grows with the distance, and a larger _runSpeed makes a slower sweep: from 0.75 to
    // 1 with _runSpeed 2 gives 0.25 * 2 = 0.5.
    _runTweener = engine::Tweens()
                      .To([from] { return from; },
                          [self](float ratio) {
                              if (self) self->ApplyRatio(ratio);
                          },
                          target, std::abs(from - target) * _runSpeed)
                      .SetEase(_runEase)
                      .SetUpdate(true)
                      .SetTarget(self)
                      .OnComplete([self] {
                          if (self) self->Run();
                      });
}

SuccessfulActionType SuccessfulActionUiController::Stop() {
    StopRunTweener();
    const SuccessfulActionInfo* info = CurrentInfo();
    return info ? info->ActionType : SuccessfulActionType::None;
}

float SuccessfulActionUiController::CurrentResult() const {
    const SuccessfulActionInfo* info = CurrentInfo();
    return info ? info->ResultValue : 0.0f;
}

const SuccessfulActionInfo* SuccessfulActionUiController::CurrentInfo() const {
    if (!RequiredField(*this, _settings, "_settings")) return nullptr;
    return _settings->InfoForRatio(_useRatioForResult ? CurrentRatio() : CurrentValue());
}

void SuccessfulActionUiController::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_movingTransform", _movingTransform);
    visitor("_settings", _settings);
    visitor("_runSpeed", _runSpeed);
    visitor("_runEase", _runEase);
    visitor("_startRatio", _startRatio);
    visitor("_useRatioForResult", _useRatioForResult);
}

}  // namespace game
