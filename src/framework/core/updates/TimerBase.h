#pragma once

#include <memory>

#include "framework/Prelude.h"
#include "framework/core/updates/CustomUpdater.h"
#include "framework/core/updates/ICustomUpdate.h"
#include "framework/core/updates/ITimer.h"

namespace game {

// A one-shot timer ticked by whoever calls its CustomUpdate: it reports every step through OnTick and, once the
// elapsed time reaches the duration, stops and raises OnComplete a single time.
class TimerBase : public ITimer, public ICustomUpdate {
public:
    explicit TimerBase(float time);
    ~TimerBase() override;
    // Listed by address on the CustomUpdater.
    TimerBase(const TimerBase&) = delete;
    TimerBase& operator=(const TimerBase&) = delete;

    Event<> OnComplete;
    Event<float> OnTick;

    Token AddOnComplete(std::function<void()> handler) override { return OnComplete.Add(std::move(handler)); }
    void RemoveOnComplete(Token token) override { OnComplete.Remove(token); }
    Token AddOnTick(std::function<void(float)> handler) override { return OnTick.Add(std::move(handler)); }
    void RemoveOnTick(Token token) override { OnTick.Remove(token); }

    void Start() override;
    void Stop() override;
    void Pause() override { isRunning = false; }
    void Resume() override { isRunning = true; }
    void Reset(bool shouldRun);
    void SwitchRunningState(bool isActive) { isRunning = isActive; }
    bool IsRunning() const { return isRunning; }
    // Ticks the whole duration at once, so the timer completes now.
    void Complete() { Tick(endValue); }

    void CustomUpdate(float deltaTime) override;

    float duration() const { return endValue; }
    float elapsed() const { return currentValue; }

protected:
    void Tick(float delta);

    bool isRunning = false;
    float endValue;
    float currentValue = 0;
    // The updater whose list this timer means to be on, null when none. Kept apart from the list itself, whose
    // changes wait for the end of the frame, so that a second Start does not list the timer twice.
    Ref<CustomUpdater> listedOn;

private:
    // Read after raising events: a handler may destroy the timer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
