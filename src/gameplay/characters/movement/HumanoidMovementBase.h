#pragma once

#include "gameplay/characters/CharacterMovementBase.h"

namespace game {

class HumanoidBase;

// The movement of a character with a body: each physics step it tells the animator how fast the body runs.
class HumanoidMovementBase : public CharacterMovementBase {
    ENGINE_TYPE(HumanoidMovementBase, CharacterMovementBase)

public:
    void Initialize() override;

protected:
    // Unless slowed, the animator's "Forward" takes the main body's horizontal speed.
    void FixedUpdate() override;

    // The character as a humanoid, or null; taken at Initialize.
    Ref<HumanoidBase> _humanoidCharacter;
};

}  // namespace game
