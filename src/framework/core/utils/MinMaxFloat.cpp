/*
 * Draws, clamps and maps values over a float range, with ratio 0 at Min and 1 at Max.
 */
#include "framework/core/utils/MinMaxFloat.h"

#include "framework/Prelude.h"

namespace game {

float MinMaxFloat::RandomValue() const {
    return RandomSource().Range(Min, Max);
}

float MinMaxFloat::Clamp(float value) const {
    return Mathf::Clamp(value, Min, Max);
}

float MinMaxFloat::ValueByRatio(float ratio) const {
    // From 2 to 6, ratio 0.25 gives 3 and 1.5 gives 8.
    return Min + (Max - Min) * ratio;
}

float MinMaxFloat::RatioByValue(float value) const {
    if (Max == Min) return 0.0f;
    return (value - Min) / (Max - Min);
}

}  // namespace game
