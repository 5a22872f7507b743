/*
 * Lists the expressions a face can show and their names; FaceSettings uses them as lookup keys.
 */
#pragma once

#include "platform/core/Fields.h"

namespace game {

enum class FaceType : int {
    None = 0,
    Idle = 1,
    Run = 2,
    Hit = 3,
    Attack = 4,
    Death = 5,
};

}  // namespace game

// Must match the enum above in both names and numbers.
template <>
struct engine::EnumNames<game::FaceType> {
    static constexpr EnumValue values[] = {{"None", 0},   {"Idle", 1},   {"Run", 2},
                                           {"Hit", 3},    {"Attack", 4}, {"Death", 5}};
};
