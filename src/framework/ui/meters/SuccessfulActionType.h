#pragma once

#include "platform/core/Fields.h"

namespace game {

// The result band of a meter's stop position.
enum class SuccessfulActionType {
    None = 0,
    Perfect = 1,
    Medium = 2,
    Bad = 3,
};

}  // namespace game

template <>
struct engine::EnumNames<game::SuccessfulActionType> {
    static constexpr EnumValue values[] = {
        {"None", 0},
        {"Perfect", 1},
        {"Medium", 2},
        {"Bad", 3},
    };
};
