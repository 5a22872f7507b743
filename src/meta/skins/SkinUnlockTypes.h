#pragma once

#include <string_view>

namespace game {

// How a skin was obtained, as analytics reports it.
struct SkinUnlockTypes {
    static constexpr std::string_view Default = "default";
    static constexpr std::string_view SpecificCurrency = "specific_currency";
    static constexpr std::string_view SpecificAds = "specific_ads";
    static constexpr std::string_view PercentProgress = "percent_progress";
    static constexpr std::string_view ChestRoom = "chest_room";
    static constexpr std::string_view RandomCurrency = "random_currency";
    static constexpr std::string_view RandomAds = "random_ads";
    // Reported for an empty unlock type.
    static constexpr std::string_view Debug = "debug";
};

}  // namespace game
