#pragma once

#include "gameplay/characters/CharacterBase.h"

namespace game {

// A character with a body: animator wrapper, contact gatherer and ragdoll come with the characters' own code.
class HumanoidBase : public CharacterBase {
    ENGINE_TYPE(HumanoidBase, CharacterBase)
};

}  // namespace game
