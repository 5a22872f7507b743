#pragma once

#include <string>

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

namespace game {

// The kind's content name ("Medium"); a value outside the kinds reads as its number.
inline std::string ImpactFeedbackName(ImpactFeedback feedback) {
    for (const engine::EnumValue& entry : engine::EnumNames<ImpactFeedback>::values)
        if (entry.value == static_cast<int64_t>(feedback)) return std::string(entry.name);
    return std::to_string(static_cast<int>(feedback));
}

}  // namespace game
