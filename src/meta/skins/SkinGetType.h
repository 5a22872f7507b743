#pragma once

#include "platform/core/Fields.h"

namespace game {

// How progress toward a skin is counted. Saved by number.
enum class SkinGetType : int {
    MainCurrency = 0,
    PremiumCurrency = 1,
    ChestRoom = 2,
    Days = 3,
    Level = 4,
    Ads = 5,
    PercentProgress = 6,
    None = 7,
};

}  // namespace game

template <>
struct engine::EnumNames<game::SkinGetType> {
    static constexpr EnumValue values[] = {{"MainCurrency", 0}, {"PremiumCurrency", 1}, {"ChestRoom", 2},
                                           {"Days", 3},         {"Level", 4},           {"Ads", 5},
                                           {"PercentProgress", 6}, {"None", 7}};
};
