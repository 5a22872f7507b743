#pragma once

#include "platform/core/Fields.h"

namespace game {

// The kind of an ad; saved as its number.
enum class AdType {
    None = 0,
    Interstitial = 1,
    Rewarded = 2,
    Banner = 3,
};

}  // namespace game

template <>
struct engine::EnumNames<game::AdType> {
    static constexpr EnumValue values[] = {
        {"None", 0},
        {"Interstitial", 1},
        {"Rewarded", 2},
        {"Banner", 3},
    };
};
