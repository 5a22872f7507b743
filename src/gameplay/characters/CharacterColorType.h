/*
 * Colour variants with explicit, gapped numbers (3 is followed by 5) and a name table that repeats
 * them by hand, so the two must change together.
 */
#pragma once

#include "platform/core/Fields.h"

namespace game {

enum class CharacterColorType : int {
    Orange = 0,
    Purple = 1,
    Blue = 2,
    Green = 3,
    None = 5,
    Red = 6,
    BlueGreen = 7,
    Storage = 100,
};

}  // namespace game

template <>
struct engine::EnumNames<game::CharacterColorType> {
    static constexpr EnumValue values[] = {{"Orange", 0}, {"Purple", 1}, {"Blue", 2},      {"Green", 3},
                                           {"None", 5},   {"Red", 6},    {"BlueGreen", 7}, {"Storage", 100}};
};
