#pragma once

#include "platform/core/Fields.h"

namespace game {

// Kinds of harm, as flags: a character's immunity is a mask of them.
enum class DamageType : int {
    None = 0,
    Default = 1,
    Explosion = 2,
    Cutting = 4,
    Splat = 8,
};

constexpr DamageType operator|(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DamageType operator&(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace game

template <>
struct engine::EnumNames<game::DamageType> {
    static constexpr EnumValue values[] = {
        {"None", 0}, {"Default", 1}, {"Explosion", 2}, {"Cutting", 4}, {"Splat", 8},
    };
};
