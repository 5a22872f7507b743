#pragma once

namespace game {

enum class SkinState : int {
    Locked = 0,    // not owned
    Unlocked = 1,  // owned
    Used = 2,      // owned and in use
};

}  // namespace game
