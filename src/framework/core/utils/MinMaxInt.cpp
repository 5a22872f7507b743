#include "framework/core/utils/MinMaxInt.h"

#include <limits>

#include "framework/Prelude.h"
#include "framework/core/utils/MathUtils.h"

namespace game {

int MinMaxInt::RandomValue() const {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    if (Max < kIntMax) return RandomSource().Range(Min, Max + 1);
    // Max + 1 is not an int: draw one lower and shift up, the same uniform choice.
    if (Min > kIntMin) return RandomSource().Range(Min - 1, Max) + 1;
    // The whole int range: one value has to go, and it is the top one.
    return RandomSource().Range(Min, Max);
}

int MinMaxInt::Clamp(int value) const {
    return Mathf::Clamp(value, Min, Max);
}

int MinMaxInt::ValueByRatio(float ratio, ValueRoundType roundType) const {
    // In float from the start: Max - Min can overflow an int.
    const float min = static_cast<float>(Min);
    const float max = static_cast<float>(Max);
    return MathUtils::RoundToInt((max - min) * ratio + min, roundType);
}

float MinMaxInt::RatioByValue(float value, ValueRoundType roundType) const {
    if (Max == Min) return 0.0f;
    const float min = static_cast<float>(Min);
    const float max = static_cast<float>(Max);
    return static_cast<float>(MathUtils::RoundToInt((value - min) / (max - min), roundType));
}

}  // namespace game
