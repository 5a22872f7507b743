#include "platform/core/Clock.h"

#include <cmath>
#include <cstdint>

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
    const std::int64_t start = e.calendarStart().Ticks();
    // A start near the calendar's end stays at its end rather than throwing out of every caller.
    const double elapsed = std::floor(e.timeState().realtimeSinceStartup * 1e7);
    const double room = static_cast<double>(DateTime::MaxValue.Ticks() - start);
    const std::int64_t ticks =
        elapsed >= room ? DateTime::MaxValue.Ticks() : start + static_cast<std::int64_t>(elapsed);
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

}  // namespace engine
