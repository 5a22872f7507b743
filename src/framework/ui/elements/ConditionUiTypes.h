#pragma once

#include <string_view>

namespace game {

// The statistics a ConditionUiElement can test.
class ConditionUiTypes {
public:
    static constexpr std::string_view None = "None";
    static constexpr std::string_view WinsCount = "WinsCount";
    static constexpr std::string_view BattlesCount = "BattlesCount";
};

}  // namespace game
