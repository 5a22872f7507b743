#pragma once

#include "framework/haptics/ImpactFeedback.h"

namespace game {

// A haptics back end.
class TapticInvokerBase {
public:
    virtual ~TapticInvokerBase() = default;
    virtual bool IsSupported() = 0;
    virtual void Impact(ImpactFeedback feedback) = 0;
};

}  // namespace game
