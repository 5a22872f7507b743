#pragma once

#include "framework/core/updates/TimerBase.h"

namespace game {

// A timer of real time: it goes on while the time scale is 0. Starting puts it on the CustomUpdater's list, from the
// end of the frame on.
class UnscaledTimer : public TimerBase {
public:
    using TimerBase::TimerBase;

    // Starting a running timer restarts it; it stays listed once.
    void Start() override;
    void Stop() override;
};

}  // namespace game
