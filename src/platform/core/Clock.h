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

// The calendar: the injected start instant plus the real time since start-up.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local time, by DateTime::LocalOffset()
};

}  // namespace engine
