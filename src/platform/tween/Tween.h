#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/UpdateType.h"

namespace engine {

class TweenManager;
struct TweenSlot;

// A weak handle to a tween of a TweenManager. Copies name the same tween. Once the tween has finished or been
// killed the handle is inert: every call does nothing and the queries read as a dead tween (IsActive() false).
// Setters return the handle, so they chain: Tweens().To(...).SetEase(Ease::Linear).SetDelay(1).
class Tween {
public:
    Tween() = default;

    // Settings. Delay, From and SetRelative shape how the tween starts: once it has started they change nothing.
    Tween SetEase(Ease ease) const;
    // Back eases take the overshoot; Elastic eases the amplitude and period (0: a fraction of the duration).
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) const;
    // The curve maps the elapsed fraction of each loop (0..1) to the fraction of the way to the end value; a
    // curve that ends at 0 brings the value back to its start.
    Tween SetEase(const AnimationCurve& curve) const;
    // Seconds before the first step; once per tween, not per loop. Negative or NaN counts as 0.
    Tween SetDelay(float seconds) const;
    // count < 0 loops forever (such a tween never completes); 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(UpdateType type) const;
    // Real time: steps by the unscaled delta, so it runs on while the time scale is 0.
    Tween SetUpdate(bool ignoreTimeScale) const;
    Tween SetUpdate(UpdateType type, bool ignoreTimeScale) const;
    // The end value is an offset from the start value (for rotations: a further turn).
    Tween SetRelative(bool relative = true) const;
    // Runs from the given value to the current one instead.
    Tween From() const;
    // The tween dies silently (no callbacks) once the target is destroyed; KillTweensOf finds it by the target.
    Tween SetTarget(Ref<Object> target) const;

    // Callbacks. Each replaces the previous one of its kind. One that throws is logged and ends only that call.
    Tween OnStart(std::function<void()> callback) const;         // first step after the delay (and after Restart)
    Tween OnUpdate(std::function<void()> callback) const;        // every step, after the value is set
    Tween OnStepComplete(std::function<void()> callback) const;  // each loop that ends
    Tween OnComplete(std::function<void()> callback) const;      // the last loop ended; not for infinite loops
    Tween OnKill(std::function<void()> callback) const;          // the tween is gone, completed or killed

    // Controls
    // complete: jumps to the end value and runs OnComplete first (an infinite tween has no end: it is just killed).
    void Kill(bool complete = false) const;
    // Jumps to the end value, runs OnComplete and kills the tween. Does nothing to an infinite tween.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start value and the beginning of the delay, playing; the start value is not read again.
    void Restart() const;
    // Jumps to `seconds` past the delay (loops counted); at or past the end it completes.
    void Goto(float seconds) const;

    // Queries
    bool IsActive() const;
    // Active and not paused (waiting out a delay counts as playing).
    bool IsPlaying() const;
    // Seconds played past the delay; includeLoops false: seconds into the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity when they never end).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(uint32_t manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    TweenSlot* Resolve(TweenManager** manager = nullptr) const;

    // Manager ids are never reused, so a handle outliving its manager resolves to nothing.
    uint32_t manager_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
