#pragma once

#include <functional>

#include "framework/core/states/GameState.h"

namespace game {

// A transition callback registered for a new state: it runs when that state is entered from PrevState.
struct GameStateSwitchInfo {
    GameState PrevState = GameState::None;
    // May be empty: the registration still counts as the pair's first match and then runs nothing.
    std::function<void()> Callback;
};

}  // namespace game
