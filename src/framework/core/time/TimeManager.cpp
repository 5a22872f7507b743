#include "framework/core/time/TimeManager.h"

#include <cmath>
#include <string>
#include <utility>

#include "framework/core/delays/DelayManager.h"
#include "platform/tween/TweenManager.h"

namespace game {

TimeManager::TimeManager() : _fixedDeltaTime(Time::fixedDeltaTime()), _maximumDeltaTime(Time::maximumDeltaTime()) {}

float TimeManager::CurrentValue() const {
    return Time::timeScale();
}

bool TimeManager::IsValidScale(float value) {
    if (std::isnan(value) || value < 0) {
        Debug::LogError("Time scale must be zero or more, got " + std::to_string(value));
        return false;
    }
    return true;
}

void TimeManager::Request(float scale) {
    ++_requests;
    _requested = scale;
    _temporaryRestores.reset();
}

void TimeManager::SetTimeScale(float newValue) {
    if (!IsValidScale(newValue)) return;
    Request(newValue);
    if (Mathf::Approximately(newValue, DefaultTimeScale))
        OnDefaultTimeScaleSet.Invoke();
    else if (Mathf::Approximately(newValue, ZeroTimeScale))
        OnZeroTimeScaleSet.Invoke();
    StopAll();
    Set(newValue);
}

void TimeManager::SetTimeScale(TimeChangeInfo changeInfo, std::function<void()> callback) {
    if (!IsValidScale(changeInfo.TimeScale)) return;
    Request(changeInfo.TimeScale);
    StopAll();
    float duration =
        std::isnan(changeInfo.SwitchDuration) || changeInfo.SwitchDuration < 0 ? 0.0f : changeInfo.SwitchDuration;
    // Real time: the tween must not be slowed (or frozen) by the very scale it drives.
    engine::Tween tween = engine::Tweens()
                              .To([] { return Time::timeScale(); }, [](float value) { Instance().Set(value); },
                                  changeInfo.TimeScale, duration)
                              .SetUpdate(true);
    if (callback) tween.OnComplete(std::move(callback));
    _currentTweener = tween;
}

void TimeManager::SetDefault(float switchDuration, std::function<void()> callback) {
    SetTimeScale(TimeChangeInfo{DefaultTimeScale, switchDuration}, std::move(callback));
}

void TimeManager::SetTemporaryTimeScale(TimeChangeInfo changeInfo, float unscaledSeconds) {
    if (!IsValidScale(changeInfo.TimeScale)) return;
    // A slow motion over another one goes back to what the first went back to, not to the first's own scale.
    const float restore = _temporaryRestores.value_or(_requested);
    SetTimeScale(changeInfo);
    _temporaryRestores = restore;
    const uint64_t mine = _requests;
    const float switchDuration = changeInfo.SwitchDuration;
    // Runs whatever became of the requester (a killed enemy is soon gone), so it keeps copies.
    DelayManager::Instance()->ExecuteInTimeUnscaled(unscaledSeconds, [mine, restore, switchDuration] {
        TimeManager& time = Instance();
        if (time._requests == mine) time.SetTimeScale(TimeChangeInfo{restore, switchDuration});
    });
}

void TimeManager::StopAll() {
    // Forgotten before completing: the completion callback may start the next tween, which must stay the current one.
    engine::Tween running = std::exchange(_currentTweener, engine::Tween{});
    if (!running.IsActive()) return;
    running.Complete();
    running.Kill();
}

void TimeManager::Set(float scale) {
    Time::SetTimeScale(scale);
    // The steps follow the scale the engine applies (it clamps), not the one asked for. At 0 no physics step runs,
    // so both steps keep their last values; scaling from the bases (not from the old values) brings them back
    // exactly once the scale is non-zero again.
    const float applied = Time::timeScale();
    if (applied > 0) {
        Time::SetFixedDeltaTime(_fixedDeltaTime * applied);
        Time::SetMaximumDeltaTime(_maximumDeltaTime * applied);
    }
}

}  // namespace game
