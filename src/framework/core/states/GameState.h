#pragma once

#include "platform/core/Fields.h"

namespace game {

// The one state the game is in at any time; GameStateManager holds it.
enum class GameState {
    None = 0,
    Menu = 1,
    Game = 2,
    Shop = 3,
    Loading = 4,
    LevelsScreen = 5,
    Finish = 6,
    Guns = 7,
    Revive = 8,
};

}  // namespace game

template <>
struct engine::EnumNames<game::GameState> {
    static constexpr EnumValue values[] = {
        {"None", 0},         {"Menu", 1},   {"Game", 2}, {"Shop", 3},   {"Loading", 4},
        {"LevelsScreen", 5}, {"Finish", 6}, {"Guns", 7}, {"Revive", 8},
    };
};
