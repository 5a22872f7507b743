#pragma once

#include "framework/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CharacterBase;
class LevelBase;

// The part of a character that moves it: the speed in force (slowed by weapon effects), the switch that makes its
// main body kinematic while it stands still, and the turn toward the player that enemies and turrets share.
class CharacterMovementBase : public Behaviour {
    ENGINE_TYPE(CharacterMovementBase, Behaviour)

public:
    // The movement's own position.
    virtual Vector3 Position() const;
    virtual float MoveSpeed() const { return _currentMoveSpeed; }
    virtual void Initialize();
    virtual void Dispose();
    // Marks the movement active; the character's own StartMatch does not call it.
    virtual void StartMatch();
    // Ignored while the component is disabled. Inactive: the main body is kinematic and stands still.
    virtual void SwitchMovement(bool isActive);

    bool IsActive() const { return _isActive; }
    bool IsSlowDowning() const { return _isSlowDowning; }
    // The speed in force becomes the authored speed times `value`; below half the movement counts as slowed.
    void SetupMoveSpeed(float value);
    void SwitchKinematic(bool isKinematic);
    // `forwardTransform`'s forward turned, by this frame's share of the turn rate, toward the flat direction from the
    // current level's player to it (toward the player when `isInverse`).
    Vector3 CalculateForward(const Transform& forwardTransform, bool isInverse) const;

    void VisitFields(FieldVisitor& v) override;

    Ref<CharacterBase> _character;
    Ref<engine::Rigidbody> _mainRigidbody;
    float _moveSpeed = 0;
    float _rotationSpeed = 0;

protected:
    // The level the character stands in: the one being played, so work left over from an old level stays in it.
    LevelBase* Level() const;

    // The per-physics-step and per-frame steps of the kinds; empty here.
    void FixedUpdate() override {}
    void Update() override {}

    bool _isActive = false;
    bool _isSlowDowning = false;
    float _currentMoveSpeed = 0;
};

}  // namespace game
