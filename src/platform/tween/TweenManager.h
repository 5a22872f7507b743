#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SlotMap.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenSlot.h"
#include "platform/tween/UpdateType.h"

namespace engine {

// The value type a getter returns, which is the type the tween drives.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// A setter that takes the value of a getter, when that value is one a tween can drive.
template <class Setter, class Getter>
concept TweenSetterFor = TweenValue<TweenValueOf<Getter>> && std::is_invocable_v<Setter&, TweenValueOf<Getter>>;

// Owns and steps every tween. Tweens live in a slot map whose slots are recycled; handles (Tween) reach them by index
// and generation. A tween's callbacks may make, kill or complete any tween, itself included.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Frame
    // Normal: once per frame after Update; Late: after LateUpdate; Fixed: once per physics step with the fixed step.
    // scaledDelta includes the time scale; unscaledDelta is real time. Negative or NaN deltas count as 0.
    // Tweens step in the order they were made; a tween made during a pass first steps in the next one.
    void Update(UpdateType type, float scaledDelta, float unscaledDelta);
    // Engine reset: drops every tween without calling back.
    void Clear();
    size_t ActiveCount() const { return slots_.LiveCount(); }

    // Makers. The start value is read by the getter at the first step (after any delay), and a tween never steps
    // inside the call that makes it: even a zero-length one reaches its end at the next update. The default ease
    // is OutQuad. An empty getter or setter is logged and gives an inert handle.
    // Supported values: float, int (rounded to the nearest), Vector2, Vector3, Vector4, Color, Quaternion (slerp).
    template <class Getter, TweenSetterFor<Getter> Setter>
    Tween To(Getter getter, Setter setter, TweenValueOf<Getter> endValue, float duration) {
        using T = TweenValueOf<Getter>;
        return Make(TweenSlot::Channel(std::in_place_type<TweenChannel<T>>,
                                       TweenChannel<T>{.setter = std::function<void(T)>(std::move(setter)),
                                                       .getter = std::function<T()>(std::move(getter)),
                                                       .requested = endValue}),
                    duration, false);
    }
    // Euler angles in degrees: each axis turns the short way to the end value, unless the tween is relative (then
    // the angles are added as they are, so 360 is a full turn).
    Tween ToEulerAngles(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                        float duration);
    // Calls back after `seconds`; in real time unless told otherwise, so pauses of the game clock do not hold it.
    Tween Delay(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

    // Kills every tween whose target is `target`, in the order they were made, and returns how many. When the
    // target is already destroyed they die silently, as they would at their next step.
    int KillTweensOf(const Ref<Object>& target, bool complete = false);
    int KillAll(bool complete = false);

private:
    friend class Tween;

    // Creation order; an entry whose generation no longer matches its slot is a dead tween awaiting compaction.
    struct OrderEntry {
        uint32_t index;
        uint32_t generation;
    };

    // Counts the callbacks (and the walks over the tweens) in progress: slots are recycled only at depth 0.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& manager_;
    };

    static TweenManager* FromId(uint32_t id);

    Tween Make(TweenSlot::Channel channel, float duration, bool shortestAngles);
    TweenSlot& SlotAt(uint32_t index) { return slots_[index]; }
    const TweenSlot& SlotAt(uint32_t index) const { return slots_[index]; }
    // Live, and still the tween of that entry.
    bool IsEntryLive(const OrderEntry& entry) const { return slots_.GenerationOf(entry.index) == entry.generation; }
    TweenSlot* Find(const Tween& tween);
    const TweenSlot* Find(const Tween& tween) const;
    bool IsSame(uint32_t index, uint32_t generation, uint32_t epoch) const;
    // What a failing callback is logged against: the target's name, or "Tween".
    std::string ContextName(uint32_t index) const;
    TweenSlot::Callbacks& CallbacksOf(TweenSlot& slot);
    void SetCallback(TweenSlot& slot, std::function<void()> TweenSlot::Callbacks::*which,
                     std::function<void()> callback);

    // Stepping
    void Step(uint32_t index, double delta);
    bool BeginIfNeeded(uint32_t index);
    void ResolveValues(uint32_t index);
    // The loop being played: after the last loop of a finite tween, still the last one.
    static int64_t CurrentLoop(const TweenSlot& slot);
    void SetLoopIndex(TweenSlot& slot, int64_t loop);
    void ApplyValue(uint32_t index);
    void Notify(uint32_t index, std::function<void()> TweenSlot::Callbacks::*which);
    template <class F>
    void Guarded(uint32_t index, F&& call);

    // Ending
    void CompleteNow(uint32_t index);
    void Finish(uint32_t index);
    void KillNow(uint32_t index, bool complete);
    void MarkDead(uint32_t index);
    void Collect();
    void CompactOrder();

    // Controls used by the handle
    void Restart(uint32_t index);
    void Goto(uint32_t index, float seconds);

    SlotMap<TweenSlot> slots_;
    std::vector<uint32_t> pendingFree_;
    std::vector<OrderEntry> order_;
    // Callbacks replaced while a callback runs: the running one may be among them.
    std::vector<std::unique_ptr<TweenSlot::Callbacks>> replacedCallbacks_;
    size_t deadEntries_ = 0;
    uint64_t pass_ = 0;
    int busy_ = 0;
    uint32_t id_ = 0;
};

// The engine's tween manager.
TweenManager& Tweens();

}  // namespace engine
