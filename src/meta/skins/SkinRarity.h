#pragma once

namespace game {

// The values authored in a skin's rarity.
struct SkinRarity {
    static constexpr const char* Common = "common";
    static constexpr const char* Epic = "epic";
};

}  // namespace game
