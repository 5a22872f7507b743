#pragma once

#include "framework/Prelude.h"

namespace game {

// The part of a character that moves it. The characters' movement code builds on this; the level needs only its
// position and the switch.
class CharacterMovementBase : public Behaviour {
    ENGINE_TYPE(CharacterMovementBase, Behaviour)

public:
    // The movement's own position.
    virtual Vector3 Position() const;
    virtual void SwitchMovement(bool isActive) { _isActive = isActive; }
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};

}  // namespace game
