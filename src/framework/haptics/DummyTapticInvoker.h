#pragma once

#include "framework/haptics/TapticInvokerBase.h"

namespace game {

// The back end of a device without a vibrator.
class DummyTapticInvoker final : public TapticInvokerBase {
public:
    bool IsSupported() override { return false; }
    void Impact(ImpactFeedback) override {}
};

}  // namespace game
