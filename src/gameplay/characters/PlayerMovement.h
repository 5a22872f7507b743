#pragma once

#include "gameplay/characters/CharacterMovementBase.h"

namespace game {

// The player's ride along the level path.
class PlayerMovement : public CharacterMovementBase {
    ENGINE_TYPE(PlayerMovement, CharacterMovementBase)
};

}  // namespace game
