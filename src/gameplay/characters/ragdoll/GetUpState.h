#pragma once

#include "platform/core/Fields.h"

namespace game {

// The side a fallen body lies on: Supine on its back, Prone on its front.
enum class GetUpState : int {
    None = 0,
    Supine = 1,
    Prone = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::GetUpState> {
    static constexpr EnumValue values[] = {{"None", 0}, {"Supine", 1}, {"Prone", 2}};
};
