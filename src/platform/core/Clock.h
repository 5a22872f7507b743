#pragma once

#include <deque>

#include "platform/core/DateTime.h"

namespace engine {

// Where frame time comes from. Injected, so that every run with the same seed and input is the same run.
class IClock {
public:
    virtual ~IClock() = default;
    // Real seconds elapsed since the previous frame.
    virtual double NextFrameDelta() = 0;
};

// A fixed frame delta (1/60 s by default), or a queue of chosen deltas that are used first.
class SimulatedClock final : public IClock {
public:
    explicit SimulatedClock(double frameDelta = 1.0 / 60.0) : frameDelta_(frameDelta) {}
    double NextFrameDelta() override;

    void SetFrameDelta(double delta) { frameDelta_ = delta; }
    double frameDelta() const { return frameDelta_; }
    void QueueDeltas(std::initializer_list<double> deltas) { queued_.insert(queued_.end(), deltas); }

private:
    double frameDelta_;
    std::deque<double> queued_;
};

// The calendar: the engine's start instant plus the real time since start-up (background time included). Elapsed
// times are differences of UtcNow(); calendar days are read from Now(). Both stop at the calendar's end.
class Clock {
public:
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local, by DateTime::LocalOffset()
};

}  // namespace engine
