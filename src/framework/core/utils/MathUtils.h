#pragma once

#include "framework/core/utils/ValueRoundType.h"

namespace game {

class MathUtils {
public:
    // Round (and any value outside the enum) goes to the nearest integer, halves to the even one. NaN gives 0 and
    // values beyond the int range saturate, as the engine's rounding does.
    static int RoundToInt(float value, ValueRoundType roundType);
};

}  // namespace game
