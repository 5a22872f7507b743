#pragma once

#include "platform/core/Fields.h"

namespace game {

// Weapons and triggers test it as flags; the character code compares it exactly with Player or Enemy.
enum class CharacterTeam : int {
    None = 0,
    Player = 1,
    Enemy = 2,
    All = -1,
};

constexpr bool HasTeam(CharacterTeam flags, CharacterTeam team) {
    return (static_cast<int>(flags) & static_cast<int>(team)) != 0;
}

}  // namespace game

template <>
struct engine::EnumNames<game::CharacterTeam> {
    static constexpr EnumValue values[] = {{"None", 0}, {"Player", 1}, {"Enemy", 2}, {"All", -1}};
};
