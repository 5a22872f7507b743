/*
 * Steps, completes and kills tweens held in recycled slots, while user callbacks may change any of
 * them midway. Update walks the tweens in creation order and hands them to Step, which runs down
 * the delay, has BeginIfNeeded resolve start and end once, advances the position, writes the value
 * and notifies. User code runs through Guarded, and code that goes on afterwards compares
 * generation and epoch to learn whether its tween died or jumped. Death has two stages: MarkDead
 * retires the slot at once, and Collect empties and releases it once busy_ is back to 0.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectRegistry.h"

namespace engine {

namespace {

// A loop that ends within a microsecond of a step ends in that step: sums of float frame deltas fall a hair short
// of round durations, and a hair must not cost a whole frame. Loops shorter than this count as zero-length.
constexpr double kTimeEpsilon = 1e-6;
// Bounds the work of one step when a huge delta meets a tiny loop.
constexpr double kMaxDelta = 1e6;
// Cuts only the number of onStepComplete calls in a step; completedLoops still advances by the
// full count. A delta of 1e6 seconds over a loop of 0.001 would otherwise call back a billion
// times.
constexpr int64_t kMaxStepCallbacks = 1000;

using Callbacks = TweenSlot::Callbacks;

// A function-local static is built on first use, so a manager constructed during static
// initialization finds it ready.
std::vector<TweenManager*>& Managers() {
    // Id 0 is the null handle's manager.
    static std::vector<TweenManager*> managers(1, nullptr);
    return managers;
}

// NaN fails the comparison, so it counts as 0 too.
double SafeDelta(float delta) {
    return delta > 0.0f ? std::min<double>(delta, kMaxDelta) : 0.0;
}
float SafeSeconds(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}

bool IsZeroLength(double duration) {
    return duration <= kTimeEpsilon;
}

// Fraction of the way from loopStart to loopEnd, after easing. Odd Yoyo loops run time backwards:
// with duration 2, position 0.5 and loop 1, elapsed becomes 1.5 and the fraction 0.75. A
// zero-length loop counts as played out, which gives 1 forwards and 0 backwards, and avoids a
// division by zero.
float EasedFraction(const TweenSlot& slot, int64_t loop) {
    const double duration = slot.duration;
    const bool backward = slot.loopType == LoopType::Yoyo && loop % 2 == 1;
    double elapsed = IsZeroLength(duration) ? duration : std::clamp(slot.position, 0.0, duration);
    if (backward) elapsed = duration - elapsed;
    const double fraction = IsZeroLength(duration) ? (backward ? 0.0 : 1.0) : elapsed / duration;
    // A curve is evaluated at the ends too, so a tween with a curve finishes on whatever the curve
    // gives there.
    if (slot.curve) return slot.curve->Evaluate(static_cast<float>(fraction));
    // The ends are exact whatever the ease, so a finished tween sits on its end value bit for bit.
    if (fraction <= 0.0) return 0.0f;
    if (fraction >= 1.0) return 1.0f;
    return EaseFunction::Evaluate(slot.ease, static_cast<float>(elapsed), slot.duration, slot.overshootOrAmplitude,
                                  slot.period);
}

}  // namespace

// Lifetime

TweenManager::TweenManager() : id_(static_cast<uint32_t>(Managers().size())) {
    // id_ was taken from the size before this push, so it is the index of the new entry; the first
    // manager gets 1.
    Managers().push_back(this);
}

TweenManager::~TweenManager() {
    // The entry is nulled, not erased: later ids keep their index, and this id is never given to
    // another manager.
    Managers()[id_] = nullptr;
}

TweenManager* TweenManager::FromId(uint32_t id) {
    const auto& managers = Managers();
    return id < managers.size() ? managers[id] : nullptr;
}

// With loops = 3 and completedLoops = 3 this gives 2, so a finished tween is still valued within
// its last loop. An infinite tween (loops = -1) skips the test.
int64_t TweenManager::CurrentLoop(const TweenSlot& slot) {
    if (slot.loops >= 0 && slot.completedLoops >= slot.loops) return std::max<int64_t>(0, slot.loops - 1);
    return slot.completedLoops;
}

// Only the outermost scope collects; a nested one, opened from a callback, leaves the slots alone
// for the walk still in progress.
TweenManager::BusyScope::~BusyScope() {
    if (--manager_.busy_ == 0) manager_.Collect();
}

TweenManager& Tweens() { return Engine::Instance().tweens(); }

// Makers

Tween TweenManager::Make(TweenSlot::Channel channel, float duration, bool shortestAngles) {
    // A channel without a value (a plain delay) passes, as it has nothing to read or write.
    const bool reachable = std::visit(
        [](const auto& c) {
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, std::monostate>) {
                return true;
            } else {
                return static_cast<bool>(c.getter) && static_cast<bool>(c.setter);
            }
        },
        channel);
    if (!reachable) {
        Debug::LogError("Tween: a tween needs both a getter and a setter; none was made.");
        return {};
    }

    const auto made = slots_.Allocate();
    // Reserved as the map grows, so that ending and recycling tweens never allocates.
    if (pendingFree_.capacity() < slots_.capacity()) pendingFree_.reserve(slots_.capacity());
    const uint32_t index = made.index;

    TweenSlot& slot = SlotAt(index);
    slot.channel = std::move(channel);
    slot.duration = SafeSeconds(duration);
    slot.shortestAngles = shortestAngles;
    // Update raises pass_ before it walks, so a tween made by a callback carries the number of the
    // running pass and is skipped in it.
    slot.createdInPass = pass_;
    order_.push_back({index, made.generation});
    // Never while busy: a walk holds an index into order_, and removing entries would shift the
    // rest under it. This keeps the list bounded when many tweens are made and killed between
    // updates.
    if (busy_ == 0 && deadEntries_ > order_.size() / 2) CompactOrder();
    return Tween(id_, index, made.generation);
}

Tween TweenManager::ToEulerAngles(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                  Vector3 endValue, float duration) {
    return Make(
        TweenSlot::Channel(
            std::in_place_type<TweenChannel<Vector3>>,
            TweenChannel<Vector3>{.setter = std::move(setter), .getter = std::move(getter), .requested = endValue}),
        duration, true);
}

Tween TweenManager::Delay(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    return Make(TweenSlot::Channel(), seconds, false).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}

// Frame

void TweenManager::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
    // A nested pass would step tweens again while an outer walk or step is halfway through one.
    if (busy_ > 0) {
        Debug::LogError("Tween: TweenManager::Update was called from inside a tween callback; the call is ignored.");
        return;
    }
    ++pass_;
    {
        // This scope closes before the compaction below, so retired slots are collected and busy_
        // is lowered by then.
        BusyScope busy(*this);
        const double scaled = SafeDelta(scaledDelta);
        const double unscaled = SafeDelta(unscaledDelta);
        // Tweens made by callbacks during this pass are appended behind `count` and wait for the next pass.
        const size_t count = order_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied, because a callback that makes a tween appends to order_ and may reallocate
            // it.
            const OrderEntry entry = order_[i];
            if (!IsEntryLive(entry)) continue;
            TweenSlot& slot = SlotAt(entry.index);
            if (slot.updateType != type || slot.createdInPass == pass_) continue;
            // Tested before the pause, so a paused tween dies with its target too. No callback is
            // run, not even onKill.
            if (slot.target && !ObjectRegistry::Instance().IsAlive(slot.target)) {
                MarkDead(entry.index);
                continue;
            }
            if (slot.paused) continue;
            Step(entry.index, slot.ignoreTimeScale ? unscaled : scaled);
        }
    }
    // Dead entries cost little to skip, so the list is only squeezed once they are a good share of it.
    if (busy_ == 0 && deadEntries_ > order_.size() / 8) CompactOrder();
}

// Called from inside a callback, this only retires the slots; the enclosing scope collects them,
// and their order entries stay behind as dead ones until a later compaction.
void TweenManager::Clear() {
    for (uint32_t index = 0; index < slots_.capacity(); ++index)
        if (slots_.IsLive(index)) MarkDead(index);
    if (busy_ == 0) {
        Collect();
        order_.clear();
        deadEntries_ = 0;
    }
}

int TweenManager::KillTweensOf(const Ref<Object>& target, bool complete) {
    const ObjectHandle handle = target.handle();
    // A null target matches nothing; otherwise it would kill all tweens that were given no target.
    if (!handle) return 0;
    BusyScope busy(*this);
    const bool targetAlive = ObjectRegistry::Instance().IsAlive(handle);
    int killed = 0;
    // Fixed up front, so tweens made by the callbacks of the killed ones survive the call. KillAll
    // does the same.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const OrderEntry entry = order_[i];
        if (!IsEntryLive(entry) || SlotAt(entry.index).target != handle) continue;
        ++killed;
        if (targetAlive) {
            KillNow(entry.index, complete);
        } else {
            MarkDead(entry.index);
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    BusyScope busy(*this);
    int killed = 0;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const OrderEntry entry = order_[i];
        if (!IsEntryLive(entry)) continue;
        ++killed;
        KillNow(entry.index, complete);
    }
    return killed;
}

// Lookup

TweenSlot* TweenManager::Find(const Tween& tween) {
    return const_cast<TweenSlot*>(static_cast<const TweenManager*>(this)->Find(tween));
}

const TweenSlot* TweenManager::Find(const Tween& tween) const {
    return tween.manager_ == id_ ? slots_.Find(tween.index_, tween.generation_) : nullptr;
}

// A changed generation means the tween died; a changed epoch means it was restarted, moved or
// completed. Check this after running user code and before touching the tween's progress again.
bool TweenManager::IsSame(uint32_t index, uint32_t generation, uint32_t epoch) const {
    return slots_.GenerationOf(index) == generation && SlotAt(index).epoch == epoch;
}

std::string TweenManager::ContextName(uint32_t index) const {
    if (Object* target = ObjectRegistry::Instance().Resolve(SlotAt(index).target)) {
        // Guarded calls this before it lowers busy_. An exception escaping from here would leave
        // the count raised, and Update would refuse every later call.
        try {
            if (const std::string& name = target->name(); !name.empty()) return name;
        } catch (...) {
            // A target that cannot tell its name is reported as a plain tween.
        }
    }
    return "Tween";
}

// Callbacks

TweenSlot::Callbacks& TweenManager::CallbacksOf(TweenSlot& slot) {
    if (!slot.callbacks) slot.callbacks = std::make_unique<Callbacks>();
    return *slot.callbacks;
}

// While busy, the change goes into a copy, so the tween's other callbacks carry over, and the old
// block is parked until Collect destroys it.
void TweenManager::SetCallback(TweenSlot& slot, std::function<void()> Callbacks::*which,
                               std::function<void()> callback) {
    if (busy_ > 0 && slot.callbacks) {
        // One of these callbacks may be running right now: it must not be touched until it returns.
        auto fresh = std::make_unique<Callbacks>(*slot.callbacks);
        replacedCallbacks_.push_back(std::move(slot.callbacks));
        slot.callbacks = std::move(fresh);
    }
    CallbacksOf(slot).*which = std::move(callback);
}

// Runs user code with busy_ raised and logs whatever it throws, so a failing callback does not
// stop the other tweens.
template <class F>
void TweenManager::Guarded(uint32_t index, F&& call) {
    ++busy_;
    try {
        call();
    } catch (...) {
        Debug::LogException(std::current_exception(), ContextName(index));
    }
    // Lowers the count without collecting: callers such as Finish still need the slot for their
    // next notification.
    --busy_;
}

void TweenManager::Notify(uint32_t index, std::function<void()> Callbacks::*which) {
    // The callbacks block outlives the call even if the callback replaces itself or kills the tween (see Collect).
    Callbacks* callbacks = SlotAt(index).callbacks.get();
    if (!callbacks || !(callbacks->*which)) return;
    const std::function<void()>& callback = callbacks->*which;
    Guarded(index, [&callback] { callback(); });
}

// Stepping

void TweenManager::Step(uint32_t index, double delta) {
    // Order matters here: counters and loop ends are settled first, then the value is written,
    // then callbacks run, so a callback sees the tween already at its new place.
    TweenSlot& slot = SlotAt(index);
    if (!slot.delayDone) {
        slot.delayElapsed += delta;
        if (slot.delayElapsed + kTimeEpsilon < slot.delay) return;
        // Time beyond the delay is played in the same step: a delay of 1.0 reached at 1.15 leaves
        // 0.15 for the first loop.
        delta = std::max(0.0, slot.delayElapsed - slot.delay);
        slot.delayDone = true;
    }
    if ((!slot.valuesResolved || !slot.startNotified) && !BeginIfNeeded(index)) return;
    const uint32_t generation = slots_.GenerationOf(index);
    const uint32_t epoch = slot.epoch;

    slot.position += delta;
    const double duration = slot.duration;
    int64_t passed = 0;
    // The finite count here always satisfies the finishing test below, so such a tween ends in
    // this step.
    if (IsZeroLength(duration)) {
        // No time to play: a finite tween plays all its loops at once, an infinite one a loop per step.
        passed = slot.loops < 0 ? 1 : std::max<int64_t>(0, slot.loops - slot.completedLoops);
        slot.position = 0.0;
    } else if (slot.position + kTimeEpsilon >= duration) {
        // With duration 0.5, a position of 1.1 gives 2 loops passed and 0.1 left over.
        const double loopsDone = std::floor((slot.position + kTimeEpsilon) / duration);
        passed = static_cast<int64_t>(loopsDone);
        // The tolerance can count a loop that is a hair short: 0.9999995 of 1.0 would leave a
        // negative remainder, hence the clamp to 0.
        slot.position = std::max(0.0, slot.position - loopsDone * duration);
    }
    bool finished = false;
    // Time past the last loop is dropped: only the loops that were left are counted, and the
    // position rests at the full duration.
    if (slot.loops >= 0 && slot.completedLoops + passed >= slot.loops) {
        passed = std::max<int64_t>(0, slot.loops - slot.completedLoops);
        finished = true;
        slot.completedLoops = slot.loops;
        slot.position = duration;
    } else {
        slot.completedLoops += passed;
    }
    if (passed > 0) SetLoopIndex(slot, CurrentLoop(slot));

    ApplyValue(index);
    if (!IsSame(index, generation, epoch)) return;
    // Without callbacks there is nobody to notify, but a finished tween must still go through
    // Finish to be retired.
    if (!slot.callbacks && !finished) return;
    Notify(index, &Callbacks::onUpdate);
    if (!IsSame(index, generation, epoch)) return;
    for (int64_t i = 0, n = std::min(passed, kMaxStepCallbacks); i < n; ++i) {
        Notify(index, &Callbacks::onStepComplete);
        if (!IsSame(index, generation, epoch)) return;
    }
    if (finished) Finish(index);
}

// Two flags, because Restart clears only startNotified: a restarted tween calls onStart again but
// keeps the start and end it first worked out. Returns false when the getter or onStart killed the
// tween or made it jump, and the caller must then stop.
bool TweenManager::BeginIfNeeded(uint32_t index) {
    TweenSlot& slot = SlotAt(index);
    const uint32_t generation = slots_.GenerationOf(index);
    const uint32_t epoch = slot.epoch;
    if (!slot.valuesResolved) {
        // Set before the getter runs, so a jump made from inside it does not resolve again;
        // SetLoopIndex also does nothing until this is set.
        slot.valuesResolved = true;
        ResolveValues(index);
        if (!IsSame(index, generation, epoch)) return false;
    }
    if (!slot.startNotified) {
        // Set before the call, so a Goto from within onStart does not notify a second time.
        slot.startNotified = true;
        Notify(index, &Callbacks::onStart);
        if (!IsSame(index, generation, epoch)) return false;
    }
    return true;
}

void TweenManager::ResolveValues(uint32_t index) {
    TweenSlot& slot = SlotAt(index);
    std::visit(
        [&](auto& c) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, std::monostate>) {
                using T = decltype(c.requested);
                T current = c.requested;
                bool read = false;
                Guarded(index, [&] {
                    current = c.getter();
                    read = true;
                });
                if (!read) {
                    // Nothing sensible to move from: hold the requested value.
                    c.start = c.end = c.requested;
                } else {
                    // With a current value of 5 and a requested 3, a relative tween runs 5 to 8,
                    // and a relative From tween 8 to 5.
                    const T target = slot.relative ? tween_values::Offset(current, c.requested) : c.requested;
                    c.start = slot.from ? target : current;
                    c.end = slot.from ? current : target;
                    if constexpr (std::is_same_v<T, Vector3>) {
                        // From 350 to 10 degrees the end becomes 370, so the axis turns 20 forward
                        // and not 340 back.
                        if (slot.shortestAngles && !slot.relative) c.end = tween_values::ShortestAngles(c.start, c.end);
                    }
                }
                c.loopStart = c.start;
                c.loopEnd = c.end;
            }
        },
        slot.channel);
    SetLoopIndex(slot, CurrentLoop(slot));
}

void TweenManager::SetLoopIndex(TweenSlot& slot, int64_t loop) {
    if (!slot.valuesResolved) return;
    const bool incremental = slot.loopType == LoopType::Incremental;
    std::visit(
        [&](auto& c) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, std::monostate>) {
                // Incremental from 0 to 10: loop 2 runs from 20 to 30. Both ends are computed from
                // the original pair, so rounding does not build up from loop to loop.
                c.loopStart = incremental ? tween_values::Repeated(c.start, c.end, loop) : c.start;
                c.loopEnd = incremental ? tween_values::Repeated(c.start, c.end, loop + 1) : c.end;
            }
        },
        slot.channel);
}

// Writes the value for the current position through the setter. A setter that throws is logged and
// the tween carries on.
void TweenManager::ApplyValue(uint32_t index) {
    TweenSlot& slot = SlotAt(index);
    if (std::holds_alternative<std::monostate>(slot.channel)) return;
    const float eased = EasedFraction(slot, CurrentLoop(slot));
    std::visit(
        [&](auto& c) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, std::monostate>) {
                const auto value = tween_values::Interpolate(c.loopStart, c.loopEnd, eased);
                Guarded(index, [&] { c.setter(value); });
            }
        },
        slot.channel);
}

// Ending

void TweenManager::CompleteNow(uint32_t index) {
    // Expects a finite tween; KillNow and Goto check loops before calling. A pending onStart still
    // runs, but onStepComplete is not called for the loops skipped.
    TweenSlot& slot = SlotAt(index);
    if (!slot.delayDone) {
        slot.delayDone = true;
        slot.delayElapsed = slot.delay;
    }
    if (!BeginIfNeeded(index)) return;
    const uint32_t generation = slots_.GenerationOf(index);
    // The bump stops a Step of this same tween further up the call stack; the checks below compare
    // with the new number.
    const uint32_t epoch = ++slot.epoch;
    slot.completedLoops = slot.loops;
    slot.position = slot.duration;
    // The last loop decides where the tween ends: a Yoyo with 2 loops finishes running backwards,
    // on its start value.
    SetLoopIndex(slot, CurrentLoop(slot));
    ApplyValue(index);
    if (!IsSame(index, generation, epoch)) return;
    Notify(index, &Callbacks::onUpdate);
    if (!IsSame(index, generation, epoch)) return;
    Finish(index);
}

// Retired before the callbacks, so handles are already inert inside onComplete and cannot kill the
// tween again. The slot keeps its contents until Collect, which is why it can still be notified.
void TweenManager::Finish(uint32_t index) {
    MarkDead(index);
    Notify(index, &Callbacks::onComplete);
    Notify(index, &Callbacks::onKill);
}

void TweenManager::KillNow(uint32_t index, bool complete) {
    TweenSlot& slot = SlotAt(index);
    const uint32_t generation = slots_.GenerationOf(index);
    if (complete && slot.loops >= 0) {
        // Normally this retires the tween through Finish, which also calls onKill, so the
        // generation check below prevents a second call. An infinite tween has no end to jump to
        // and is just killed.
        CompleteNow(index);
        // Its OnStart or OnUpdate may have restarted it instead; a kill still kills.
        if (slots_.GenerationOf(index) != generation) return;
    }
    MarkDead(index);
    Notify(index, &Callbacks::onKill);
}

void TweenManager::MarkDead(uint32_t index) {
    slots_.Retire(index);
    ++deadEntries_;
    pendingFree_.push_back(index);
}

void TweenManager::Collect() {
    // Destructors of captured state may call back into the manager; they must not recycle slots under us.
    ++busy_;
    // Destroying captured state may retire more tweens or park more callbacks, so both lists are
    // tested anew each time round.
    while (!pendingFree_.empty() || !replacedCallbacks_.empty()) {
        if (!replacedCallbacks_.empty()) {
            std::unique_ptr<Callbacks> old = std::move(replacedCallbacks_.back());
            replacedCallbacks_.pop_back();
            continue;
        }
        const uint32_t index = pendingFree_.back();
        pendingFree_.pop_back();
        // The contents are moved out and the slot released before `old` is destroyed at the end of
        // the iteration, so destructors that call back find the slot already reset.
        TweenSlot old = std::move(SlotAt(index));
        SlotAt(index) = TweenSlot{};
        slots_.Release(index);
    }
    --busy_;
}

void TweenManager::CompactOrder() {
    // Keeps the remaining entries in creation order, which is the order tweens step in.
    std::erase_if(order_, [this](const OrderEntry& entry) { return !IsEntryLive(entry); });
    deadEntries_ = 0;
}

// Controls used by the handle

void TweenManager::Restart(uint32_t index) {
    TweenSlot& slot = SlotAt(index);
    // Stops a Step in progress from carrying on with its old counts.
    ++slot.epoch;
    slot.delayElapsed = 0.0;
    slot.delayDone = false;
    slot.position = 0.0;
    slot.completedLoops = 0;
    slot.paused = false;
    slot.startNotified = false;
    // The start value is written at once, even if a delay is about to run again. Before the first
    // resolve there is no value to write yet.
    if (slot.valuesResolved) {
        SetLoopIndex(slot, 0);
        ApplyValue(index);
    }
}

void TweenManager::Goto(uint32_t index, float seconds) {
    TweenSlot& slot = SlotAt(index);
    if (!slot.delayDone) {
        slot.delayDone = true;
        slot.delayElapsed = slot.delay;
    }
    if (!BeginIfNeeded(index)) return;
    const double time = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const double duration = slot.duration;
    // With duration 2 and 3 loops, 5 seconds lands in loop 2 at position 1, while 6 or more
    // completes the tween.
    if (slot.loops >= 0 && (IsZeroLength(duration) || time + kTimeEpsilon >= duration * slot.loops)) {
        CompleteNow(index);
        return;
    }
    const uint32_t generation = slots_.GenerationOf(index);
    const uint32_t epoch = ++slot.epoch;
    // The cap keeps the conversion to int64_t within range for enormous times.
    const double loopsDone = IsZeroLength(duration) ? 0.0 : std::min(std::floor(time / duration), 1e15);
    slot.completedLoops = static_cast<int64_t>(loopsDone);
    slot.position = std::max(0.0, time - loopsDone * duration);
    SetLoopIndex(slot, CurrentLoop(slot));
    ApplyValue(index);
    if (IsSame(index, generation, epoch)) Notify(index, &Callbacks::onUpdate);
}

}  // namespace engine
