/*
 * Turns calls on a Tween handle into changes to the TweenSlot that its manager holds. Each
 * operation looks the slot up again through Resolve, so no slot pointer is kept between calls.
 * Simple settings and the pause flag are written straight into the slot, while callbacks, the loop
 * index and jumps in time go through the manager. Setters return a copy of the handle even when
 * the tween is gone, which keeps a chain of calls harmless.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/tween/TweenManager.h"

namespace engine {

// The handle reaches its tween only through the manager that made it, so a dead tween or a dead manager
// resolves to nothing and every call below falls through.
TweenSlot* Tween::Resolve(TweenManager** managerOut) const {
    // The manager is handed out even when the slot is not found, and may be null. Callers test the
    // slot first: a non-null slot implies a non-null manager.
    TweenManager* manager = TweenManager::FromId(manager_);
    if (managerOut) *managerOut = manager;
    return manager ? manager->Find(*this) : nullptr;
}

// Settings

Tween Tween::SetEase(Ease ease) const {
    return SetEase(ease, EaseFunction::DefaultOvershoot, 0.0f);
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    slot->ease = ease == Ease::Unset ? Ease::OutQuad : ease;
    slot->overshootOrAmplitude = overshootOrAmplitude;
    slot->period = period;
    // Drops a curve set earlier so that the named ease takes over. The curve overload leaves the
    // ease fields as they are.
    slot->curve.reset();
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    // The slot owns a copy, so the caller may pass a temporary curve.
    slot->curve = std::make_unique<AnimationCurve>(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    // Ignored once the delay has run out. The comparison is false for NaN, which therefore becomes
    // 0 like a negative delay.
    if (!slot->delayDone) slot->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return *this;
    // Any negative count is stored as -1 and 0 becomes 1, so loops is never 0 and `loops < 0` is
    // the test for an endless tween.
    slot->loops = count < 0 ? -1 : std::max(count, 1);
    slot->loopType = type;
    // The tween may already be running, so the current loop index is applied again under the new
    // count and type.
    manager->SetLoopIndex(*slot, manager->CurrentLoop(*slot));
    return *this;
}

Tween Tween::SetUpdate(UpdateType type) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    slot->updateType = type;
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    slot->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) const {
    return SetUpdate(type).SetUpdate(ignoreTimeScale);
}

Tween Tween::SetRelative(bool relative) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    // Once the start and end values have been worked out the flag is left alone, as changing it
    // would no longer match them. From() follows the same rule.
    if (!slot->valuesResolved) slot->relative = relative;
    return *this;
}

Tween Tween::From() const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    if (!slot->valuesResolved) slot->from = true;
    return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
    TweenSlot* slot = Resolve();
    if (!slot) return *this;
    // A Ref that is already dead keeps its handle, so the tween dies at its first step.
    slot->target = target.handle();
    return *this;
}

// Callbacks

Tween Tween::OnStart(std::function<void()> callback) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return *this;
    // The member pointer tells the manager which callback to replace; the setters below differ
    // only in that argument.
    manager->SetCallback(*slot, &TweenSlot::Callbacks::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return *this;
    manager->SetCallback(*slot, &TweenSlot::Callbacks::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return *this;
    manager->SetCallback(*slot, &TweenSlot::Callbacks::onStepComplete, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return *this;
    manager->SetCallback(*slot, &TweenSlot::Callbacks::onComplete, std::move(callback));
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return *this;
    manager->SetCallback(*slot, &TweenSlot::Callbacks::onKill, std::move(callback));
    return *this;
}

// Controls

void Tween::Kill(bool complete) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return;
    // A named local, so the scope lasts until the function returns and covers the whole of
    // KillNow. Complete, Restart and Goto do the same.
    TweenManager::BusyScope busy(*manager);
    // The bare index is enough here because Resolve has just confirmed that the slot still belongs
    // to this handle.
    manager->KillNow(index_, complete);
}

void Tween::Complete() const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return;
    // An endless tween has no last loop to jump to and keeps running; Kill(true) would still end
    // it.
    if (slot->loops < 0) return;
    TweenManager::BusyScope busy(*manager);
    manager->CompleteNow(index_);
}

void Tween::Pause() const {
    TweenSlot* slot = Resolve();
    if (!slot) return;
    slot->paused = true;
}

void Tween::Play() const {
    TweenSlot* slot = Resolve();
    if (!slot) return;
    slot->paused = false;
}

void Tween::Restart() const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return;
    TweenManager::BusyScope busy(*manager);
    manager->Restart(index_);
}

void Tween::Goto(float seconds) const {
    TweenManager* manager = nullptr;
    TweenSlot* slot = Resolve(&manager);
    if (!slot) return;
    TweenManager::BusyScope busy(*manager);
    manager->Goto(index_, seconds);
}

// Queries

bool Tween::IsActive() const {
    return Resolve() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenSlot* slot = Resolve();
    if (!slot) return false;
    // Reads only the pause flag, so a tween still waiting out its delay reports true.
    return !slot->paused;
}

float Tween::Elapsed(bool includeLoops) const {
    TweenSlot* slot = Resolve();
    if (!slot) return 0.0f;
    // Summed in double so that many loops do not eat up the precision of the position. With 3
    // loops done, a duration of 0.5 and a position of 0.25 the result is 1.75, or 0.25 without
    // loops.
    const double loops = includeLoops ? static_cast<double>(slot->completedLoops) * slot->duration : 0.0;
    return static_cast<float>(loops + slot->position);
}

float Tween::Duration(bool includeLoops) const {
    TweenSlot* slot = Resolve();
    if (!slot) return 0.0f;
    if (!includeLoops) return slot->duration;
    // Must come before the product below, which would turn the stored -1 into a negative duration.
    if (slot->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(static_cast<double>(slot->duration) * slot->loops);
}

int Tween::CompletedLoops() const {
    TweenSlot* slot = Resolve();
    if (!slot) return 0;
    // The slot counts in 64 bits, so the count is capped at the largest int before the cast
    // instead of being cut down to a wrong number.
    return static_cast<int>(std::min<int64_t>(slot->completedLoops, std::numeric_limits<int>::max()));
}

}  // namespace engine
