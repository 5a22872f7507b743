#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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

    // A slow motion laid over the scale for a while (a kill's), tweened in as above. After `unscaledSeconds` of real
    // time the scale goes back, over the same switch duration, to what the last other writer asked for (a sword
    // zone's slow motion, or the default), unless a writer has set the scale since: then that writer's value stands.
    void SetTemporaryTimeScale(TimeChangeInfo changeInfo, float unscaledSeconds);

    // Completes the running tween at once (its end value and its callback), then forgets it.
    void StopAll();

    Event<> OnZeroTimeScaleSet;
    Event<> OnDefaultTimeScaleSet;

private:
    static bool IsValidScale(float value);
    // Each request of a scale is counted, so a temporary one can tell whether anyone asked for another since.
    void Request(float scale);
    void Set(float scale);

    engine::Tween _currentTweener;
    float _fixedDeltaTime;
    float _maximumDeltaTime;
    uint64_t _requests = 0;
    float _requested = DefaultTimeScale;
    // While a temporary scale is the last request: the scale it goes back to.
    std::optional<float> _temporaryRestores;
};

}  // namespace game
