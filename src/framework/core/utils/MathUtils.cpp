/*
 * Converts a float to an int by the rounding mode the caller picks.
 */
#include "framework/core/utils/MathUtils.h"

#include "platform/math/Mathf.h"

namespace game {

int MathUtils::RoundToInt(float value, ValueRoundType roundType) {
    // 2.5 gives 2 with RoundDown, 3 with RoundUp and 2 with Round.
    switch (roundType) {
        case ValueRoundType::RoundDown:
            return engine::Mathf::FloorToInt(value);
        case ValueRoundType::RoundUp:
            return engine::Mathf::CeilToInt(value);
        case ValueRoundType::Round:
        default:
            return engine::Mathf::RoundToInt(value);
    }
}

}  // namespace game
