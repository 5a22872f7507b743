#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/time/TimeChangeInfo.h"
#include "platform/tween/Tween.h"

namespace game {

// Owns the global time scale: changes it at once or as a real-time tween, and keeps the physics step and the
// longest simulated frame proportional to it, so slow motion stays smooth. At most one scale tween runs.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr float DefaultTimeScale = 1;
    static constexpr float ZeroTimeScale = 0;

    // Captures the engine's physics step and maximum frame step as the bases every later value is scaled from.
    TimeManager();

    float CurrentValue() const;
    // The physics step at scale 1.
    float BaseFixedDeltaTime() const { return _fixedDeltaTime; }

    // Immediate changes: the default- or zero-scale event first, then the running tween is ended, then the scale
    // applies. A negative or NaN value is refused with an error and changes nothing.
    void SetTimeScale(float newValue);
    void SetTimeScaleImmediate(float newValue) { SetTimeScale(newValue); }
    void SetDefaultImmediate() { SetTimeScale(DefaultTimeScale); }
    void SetZeroImmediate() { SetTimeScale(ZeroTimeScale); }

    // Tweened change over SwitchDuration real seconds; raises neither event, whatever the target. The callback runs
    // when the tween ends. A negative or NaN duration counts as 0 (the tween ends at its first update); a negative
    // or NaN scale is refused with an error and changes nothing.
    void SetTimeScale(TimeChangeInfo changeInfo, std::function<void()> callback = {});
    void SetDefault(float switchDuration, std::function<void()> callback = {});

    // Completes the running tween at once (its end value and its callback), then forgets it.
    void StopAll();

    Event<> OnZeroTimeScaleSet;
    Event<> OnDefaultTimeScaleSet;

private:
    static bool IsValidScale(float value);
    void Set(float scale);

    engine::Tween _currentTweener;
    float _fixedDeltaTime;
    float _maximumDeltaTime;
};

}  // namespace game
