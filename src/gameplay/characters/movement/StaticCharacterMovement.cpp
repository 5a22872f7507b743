/*
 * Aims a turret's part in the physics step and takes the aim as settled once a step hardly changes
 * the forward. SwitchMovement drops the focus and sets the idle sway opposite to the aiming, so
 * that the two do not turn the part against each other.
 */
#include "gameplay/characters/movement/StaticCharacterMovement.h"

#include <cmath>

namespace game {

void StaticCharacterMovement::SetIsFocused(bool value) {
    if (_isFocused == value) return;
    _isFocused = value;
    OnFocusedChanged.Invoke(value);
}

void StaticCharacterMovement::SwitchIdle(bool isOn) {
    if (_idleRotateComponent) _idleRotateComponent->SetEnabled(isOn && _idleType == IdleType::Rotate);
}

void StaticCharacterMovement::Initialize() {
    Super::Initialize();
    SetIsFocused(false);
    SwitchIdle(true);
}

void StaticCharacterMovement::SwitchMovement(bool isActive) {
    // A disabled component ignores the switch entirely, sway and focus included.
    if (!enabled()) return;
    Super::SwitchMovement(isActive);
    SetIsFocused(false);
    SwitchIdle(!isActive);
}

void StaticCharacterMovement::FixedUpdate() {
    if (!_isActive || !_rotateTransform) return;
    const Vector3 before = _rotateTransform->forward();
    Vector3 after = CalculateForward(*_rotateTransform, true);
    // Clearing an axis holds the part in the remaining plane: without Y it stays level.
    if (!HasAxis(_rotationAxis, VectorAxis::X)) after.x = 0;
    if (!HasAxis(_rotationAxis, VectorAxis::Y)) after.y = 0;
    if (!HasAxis(_rotationAxis, VectorAxis::Z)) after.z = 0;
    _rotateTransform->SetForward(after);
    const Vector3 change = before - after;
    // Each axis must change by less than 0.01: a change of (0.005, 0, 0) is focused, (0.02, 0, 0)
    // is not.
    SetIsFocused(std::abs(change.x) < 0.01f && std::abs(change.y) < 0.01f && std::abs(change.z) < 0.01f);
}

void StaticCharacterMovement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rotateTransform", _rotateTransform);
    v("_rotationAxis", _rotationAxis);
    v("_idleType", _idleType);
    v("_idleRotateComponent", _idleRotateComponent);
}

}  // namespace game
