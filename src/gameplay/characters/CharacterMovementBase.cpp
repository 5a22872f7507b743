#include "gameplay/characters/CharacterMovementBase.h"

namespace game {

Vector3 CharacterMovementBase::Position() const { return transform().position(); }

}  // namespace game
