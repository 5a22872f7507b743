#include "framework/core/updates/TimerBase.h"

namespace game {

TimerBase::TimerBase(float time) : endValue(time) {}

TimerBase::~TimerBase() {
    *alive_ = false;
}

void TimerBase::Start() {
    currentValue = 0;
    isRunning = true;
}

void TimerBase::Stop() {
    currentValue = 0;
    isRunning = false;
}

void TimerBase::Reset(bool shouldRun) {
    currentValue = 0;
    isRunning = shouldRun;
}

void TimerBase::CustomUpdate(float deltaTime) {
    if (isRunning) Tick(deltaTime);
}

void TimerBase::Tick(float delta) {
    std::shared_ptr<bool> alive = alive_;
    currentValue += delta;
    OnTick.Invoke(delta);
    if (!*alive) return;
    // Written as "not below" so that a NaN duration completes at once rather than never.
    if (currentValue < endValue) return;
    Stop();
    OnComplete.Invoke();
    if (!*alive) return;
    // A later run completes silently unless its owner subscribes again.
    OnComplete.Clear();
}

}  // namespace game
