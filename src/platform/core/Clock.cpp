#include "platform/core/Clock.h"

#include "platform/core/Engine.h"

namespace engine {

double SimulatedClock::NextFrameDelta() {
    if (queued_.empty()) return frameDelta_;
    double delta = queued_.front();
    queued_.pop_front();
    return delta;
}

DateTime Clock::UtcNow() {
    const Engine& e = Engine::Instance();
    return e.calendarStart().AddTicks(static_cast<int64_t>(e.timeState().realtimeSinceStartup * 1e7));
}

DateTime Clock::Now() {
    DateTime utc = UtcNow();
    return DateTime(utc.Add(DateTime::LocalOffset()).Ticks(), DateTimeKind::Local);
}

}  // namespace engine
