#pragma once

#include "platform/core/Fields.h"

namespace game {

// The values of LevelBase's level type and of LevelInfo::Type.
struct LevelTypes {
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Bonus = "Bonus";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* Purchase = "Purchase";
    static constexpr const char* Start = "Start";
    static constexpr const char* Finish = "Finish";
};

// Which tutorial the level's screens show.
enum class LevelTutorialType : int {
    None = 0,
    EightInput = 1,
    TapInput = 2,
};

}  // namespace game

template <>
struct engine::EnumNames<game::LevelTutorialType> {
    static constexpr EnumValue values[] = {{"None", 0}, {"EightInput", 1}, {"TapInput", 2}};
};
