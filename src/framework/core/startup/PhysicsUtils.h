#pragma once

#include "framework/core/startup/PhysicsSetupInfo.h"

namespace game {

class PhysicsUtils {
public:
    // Fills the fields of info that are below 0 with the engine's current values, then applies all three: the fixed
    // step (0 turns physics off; NaN is ignored by the engine) and the default solver and velocity iterations.
    static void Apply(PhysicsSetupInfo& info);
};

}  // namespace game
