#pragma once

#include <string_view>

namespace game {

// Reward type keys, compared exactly. Skin rewards report their skin kind instead, the no-ads reward "no_ads".
struct RewardTypes {
    static constexpr std::string_view CurrencyMain = "Main";
    static constexpr std::string_view Skin = "Skin";
    static constexpr std::string_view Key = "Key";
    static constexpr std::string_view Chest = "Chest";
};

}  // namespace game
