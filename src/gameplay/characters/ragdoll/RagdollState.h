#pragma once

#include "platform/core/Fields.h"

namespace game {

// Puppet: animated, the body parts frozen and following the animation.
enum class RagdollState : int {
    None = 0,
    Lies = 1,
    Fall = 2,
    GetUp = 3,
    Puppet = 4,
};

}  // namespace game

template <>
struct engine::EnumNames<game::RagdollState> {
    static constexpr EnumValue values[] = {{"None", 0}, {"Lies", 1}, {"Fall", 2}, {"GetUp", 3}, {"Puppet", 4}};
};
