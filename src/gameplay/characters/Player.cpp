/*
 * Steers the player's look and body, reports progress, and handles the player's start and death.
 * Initialize records the authored look, and StartMatch unblocks the weapon and movement. While the
 * player lives and the calculation is switched on, Update turns the look toward the focused target
 * or a default direction. Death restores the recorded rotation, switches the body animator on and
 * tells the level it is lost.
 */
#include "gameplay/characters/Player.h"

#include "gameplay/characters/animation/PlayerAnimatorController.h"
#include "gameplay/characters/movement/CharacterRootController.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/weapons/PlayerWeaponController.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void Player::SetCurrentProgress(float value) {
    // Stored before the event fires, so that a listener reading the progress back sees the new
    // value.
    _currentProgress = value;
    OnProgressChanged.Invoke(value);
}

Vector3 Player::LocalForward() const { return _lookPoint ? _lookPoint->forward() : Vector3::forward(); }

void Player::SetLocalForward(const Vector3& forward) {
    if (_lookPoint) _lookPoint->SetForward(forward);
}

Vector3 Player::LocalRotation() const { return _lookPoint ? _lookPoint->localEulerAngles() : Vector3::zero(); }

void Player::SetLocalRotation(const Vector3& euler) {
    if (_lookPoint) _lookPoint->SetLocalEulerAngles(euler);
}

void Player::SwitchSpeedlinesActivity(bool isActive) {
    if (_speedLines) _speedLines->SetActive(isActive);
}

void Player::FollowPointMoveY(const TweenInfo& info) {
    if (!_followPoint) return;
    // The offset counts from the height at the time of the call: from y 1.5 with a Value of 0.5
    // the tween ends at 2.
    engine::TransformTweens::LocalMoveY(*_followPoint, _followPoint->localPosition().y + info.Value, info.Duration)
        .SetEase(info.Curve);
}

Ref<game::PlayerMovement> Player::PlayerMovement() const {
    return Ref<game::PlayerMovement>(dynamic_cast<game::PlayerMovement*>(_characterMovementBase.Get()));
}

Ref<game::PlayerAnimatorController> Player::PlayerAnimatorController() const {
    return Ref<game::PlayerAnimatorController>(
        dynamic_cast<game::PlayerAnimatorController*>(_animatorControllerBase.Get()));
}

Ref<game::PlayerWeaponController> Player::PlayerWeaponController() const {
    return Ref<game::PlayerWeaponController>(dynamic_cast<game::PlayerWeaponController*>(_weaponControllerBase.Get()));
}

void Player::Initialize() {
    // Recorded before the base set-up, so that nothing run there can turn the look point first.
    if (_lookPoint) {
        _defaultLocalRotation = _lookPoint->localEulerAngles();
        _defaultForward = _lookPoint->forward();
    }
    HumanoidBase::Initialize();
    SwitchSpeedlinesActivity(false);
    // The body animator stays off until the player dies.
    if (Ref<game::PlayerAnimatorController> animator = PlayerAnimatorController()) {
        if (Ref<engine::Animator> body = animator->Animator()) body->SetEnabled(false);
    }
}

void Player::StartMatch() {
    if (!IsInMatch()) return;
    _weaponControllerBase->SetIsBlockWeapon(false);
    SwitchMoveActivity(true);
    SetCurrentProgress(0);
}

void Player::OnOnKill() {
    HumanoidBase::OnOnKill();
    _focusedTarget = nullptr;
    // The restored rotation stays, because Update does nothing once IsAlive is false.
    SetLocalRotation(_defaultLocalRotation);
    if (Ref<game::PlayerAnimatorController> animator = PlayerAnimatorController()) {
        // Initialize switched this animator off, so it has to be on before Kill plays through it.
        if (Ref<engine::Animator> body = animator->Animator()) body->SetEnabled(true);
        animator->Kill();
    }
    // The level hears of the loss last, once the player's own death state is in place.
    if (Ref<LevelBase> level = Level()) level->LevelFinished(false);
}

void Player::Update() {
    if (!ShouldCalculateTargetForward || !IsAlive() || !_lookPoint) return;
    Vector3 wanted;
    if (IsDefaultForward) {
        if (_focusedTarget) {
            wanted = (_focusedTarget->position() - _lookPoint->position()).normalized();
        } else {
            // With no target the look goes along world +Z and keeps its starting tilt.
            wanted = Vector3(0, _defaultForward.y, 1);
        }
        // The tilt replaces y after normalising, so the vector's length may no longer be 1.
        if (!_isVerticalLook) wanted.y = _defaultForward.y;
    } else {
        wanted = _focusedTarget ? (_focusedTarget->position() - _lookPoint->position()).normalized()
                                : Vector3::forward();
    }
    // A share of the remaining gap and not a fixed angle: a _lookSpeed of 5 and a 0.02 s frame
    // close 10% of it.
    const float t = _lookSpeed * Time::deltaTime();
    const Vector3 forward = Vector3::Lerp(_lookPoint->forward(), wanted, t);
    _lookPoint->SetForward(forward);
    if (!IsRotateCamera) {
        // The body is blended a second time from the already turned look, so it leads slightly:
        // with t at 0.1 the look covers 10% of the gap and the body's direction 19%.
        if (Ref<game::PlayerMovement> movement = PlayerMovement())
            movement->Rotate(Vector3::Lerp(forward, wanted, t), false, true);
    }
}

void Player::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_followPoint", _followPoint);
    v("_lookPoint", _lookPoint);
    v("_speedLines", _speedLines);
    v("_lookSpeed", _lookSpeed);
    v("_characterRootController", _characterRootController);
    v("_isVerticalLook", _isVerticalLook);
}

}  // namespace game
