#pragma once

#include "platform/core/Fields.h"

namespace game {

// When a rig smooths toward its target: every frame, late in every frame, or every physics step.
enum class CameraUpdateType : int {
    Default = 0,
    Late = 1,
    Fixed = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::CameraUpdateType> {
    static constexpr EnumValue values[] = {
        {"Default", 0},
        {"Late", 1},
        {"Fixed", 2},
    };
};
