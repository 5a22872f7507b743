#pragma once

#include "gameplay/characters/CharacterMovementBase.h"
#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"

namespace game {

// Slows a character under a weapon effect: animation and run speed at the given share.
inline void SlowDownCharacter(HumanoidBase* character, float speed) {
    if (!character) return;
    if (Ref<CharacterAnimatorControllerBase> animator = character->AnimatorControllerBase()) animator->SetSpeed(speed);
    if (Ref<CharacterMovementBase> movement = character->CharacterMovementBase()) movement->SetupMoveSpeed(speed);
}

}  // namespace game
