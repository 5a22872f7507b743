#pragma once

#include "platform/core/Fields.h"

namespace game {

// How the rider takes a path segment.
enum class MoveType {
    Default = 0,
    // Flattened to the height of its start point.
    Directional = 1,
    // Camera zoom while riding; a shake and a follow-point offset at its end.
    Jump = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::MoveType> {
    static constexpr EnumValue values[] = {{"Default", 0}, {"Directional", 1}, {"Jump", 2}};
};
