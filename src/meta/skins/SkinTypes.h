#pragma once

#include <string_view>

namespace game {

// The skin kinds, which are also the skin stores' prefixes.
struct SkinTypes {
    static constexpr std::string_view Default = "default";
    static constexpr std::string_view Weapons = "weapons";
    static constexpr std::string_view Swords = "swords";
};

}  // namespace game
