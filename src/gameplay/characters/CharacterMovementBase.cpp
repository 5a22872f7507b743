/*
 * Keeps a character's speed in force and active flag, drives the main body's kinematic state, and
 * blends a facing relative to the level's player. Initialize puts the authored speed in force and
 * SwitchMovement toggles motion afterwards. Dispose disables the component, which makes further
 * switches do nothing while it stays disabled.
 */
#include "gameplay/characters/CharacterMovementBase.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "platform/physics/Rigidbody.h"

namespace game {

Vector3 CharacterMovementBase::Position() const {
    return transform().position();
}

LevelBase* CharacterMovementBase::Level() const {
    return GetComponentInParent<LevelBase>(true);
}

void CharacterMovementBase::Initialize() {
    _isSlowDowning = false;
    _currentMoveSpeed = _moveSpeed;
}

void CharacterMovementBase::Dispose() {
    _isActive = false;
    SwitchKinematic(true);
    SetEnabled(false);
}

void CharacterMovementBase::StartMatch() {
    _isActive = true;
}

void CharacterMovementBase::SwitchMovement(bool isActive) {
    if (!enabled()) return;
    _isActive = isActive;
    SwitchKinematic(!isActive);
    if (!isActive && _mainRigidbody) _mainRigidbody->SetVelocity(Vector3::zero());
}

void CharacterMovementBase::SetupMoveSpeed(float value) {
    // Scales the authored speed, not the current one, so repeated calls do not compound: with
    // _moveSpeed 4, a value of 0.5 gives 2 and is not slowed, while 0.25 gives 1 and is.
    _currentMoveSpeed = _moveSpeed * value;
    _isSlowDowning = value < 0.5f;
}

void CharacterMovementBase::SwitchKinematic(bool isKinematic) {
    if (_mainRigidbody) _mainRigidbody->SetIsKinematic(isKinematic);
}

// Without a level or player the plain forward comes back. Otherwise the result is a linear blend
// that is not normalised, so its length can drop below 1.
Vector3 CharacterMovementBase::CalculateForward(const Transform& forwardTransform, bool isInverse) const {
    LevelBase* level = Level();
    Ref<Player> player = level ? level->Player() : nullptr;
    Ref<Transform> playerTransform = player ? player->MainTransform() : nullptr;
    const Vector3 forward = forwardTransform.forward();
    if (!playerTransform) return forward;
    Vector3 from = playerTransform->position();
    Vector3 to = forwardTransform.position();
    // Heights are dropped so that standing above or below the player does not tilt the direction.
    from.y = 0;
    to.y = 0;
    Vector3 direction = (to - from).normalized();
    if (isInverse) direction = -direction;
    // Time::deltaTime() reads the fixed step inside a physics step.
    return Vector3::Lerp(forward, direction, Time::deltaTime() * _rotationSpeed);
}

void CharacterMovementBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
    v("_mainRigidbody", _mainRigidbody);
    v("_moveSpeed", _moveSpeed);
    v("_rotationSpeed", _rotationSpeed);
    v("_isActive", _isActive);
}

}  // namespace game
