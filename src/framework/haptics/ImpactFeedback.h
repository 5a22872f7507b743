#pragma once

#include "platform/core/Fields.h"

namespace game {

// None is the last value, not 0.
enum class ImpactFeedback {
    Light = 0,
    Medium = 1,
    Heavy = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ImpactFeedback> {
    static constexpr EnumValue values[] = {
        {"Light", 0},   {"Medium", 1},  {"Heavy", 2},   {"Selection", 3},
        {"Success", 4}, {"Warning", 5}, {"Failure", 6}, {"None", 7},
    };
};
