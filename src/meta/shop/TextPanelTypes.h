#pragma once

#include "platform/core/Fields.h"

namespace game {

// What a shop button's bottom panel shows.
enum class TextPanelTypes {
    Info = 0,
    Action = 1,
    PriceMainCurrency = 2,
    PricePremiumCurrency = 3,
    PriceAds = 4,
};

}  // namespace game

template <>
struct engine::EnumNames<game::TextPanelTypes> {
    static constexpr EnumValue values[] = {
        {"Info", 0}, {"Action", 1}, {"PriceMainCurrency", 2}, {"PricePremiumCurrency", 3}, {"PriceAds", 4},
    };
};
