#pragma once

#include "platform/core/Fields.h"

namespace game {

// Which speed of a body a RigidbodyClamper limits.
enum class ClampType {
    None = 0,
    Velocity = 1,
    AngularVelocity = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ClampType> {
    static constexpr EnumValue values[] = {
        {"None", 0},
        {"Velocity", 1},
        {"AngularVelocity", 2},
    };
};
