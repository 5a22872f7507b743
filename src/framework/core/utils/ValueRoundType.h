#pragma once

#include "platform/core/Fields.h"

namespace game {

// How a fractional value becomes an integer (MathUtils::RoundToInt).
enum class ValueRoundType {
    Round = 0,
    RoundUp = 1,
    RoundDown = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ValueRoundType> {
    static constexpr EnumValue values[] = {
        {"Round", 0},
        {"RoundUp", 1},
        {"RoundDown", 2},
    };
};
