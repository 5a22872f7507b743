#pragma once

#include "framework/core/updates/TimerBase.h"

namespace game {

// A timer of scaled game time: it stops while the time scale is 0. Starting puts it on the CustomUpdater's list, from
// the end of the frame on.
class Timer : public TimerBase {
public:
    using TimerBase::TimerBase;

    // Starting a running timer restarts it; it stays listed once.
    void Start() override;
    void Stop() override;
};

}  // namespace game
