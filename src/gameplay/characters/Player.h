#pragma once

#include "gameplay/camera/TweenInfo.h"
#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/PlayerMovement.h"

namespace game {

class CharacterRootController;
class PlayerAnimatorController;
class PlayerWeaponController;

// The player's character, riding the level path; its death loses the level.
class Player : public HumanoidBase {
    ENGINE_TYPE(Player, HumanoidBase)

public:
    // Progress 0..1 along the level path.
    Event<float> OnProgressChanged;

    // The camera's follow target.
    Ref<Transform> FollowPoint() const { return _followPoint; }
    // The look pivot; its forward is the look and aim direction.
    Ref<Transform> LookPoint() const { return _lookPoint; }
    Ref<game::CharacterRootController> CharacterRootController() const { return _characterRootController; }

    float CurrentProgress() const { return _currentProgress; }
    // Every set raises OnProgressChanged, changed or not.
    void SetCurrentProgress(float value);

    Ref<Transform> FocusedTarget() const { return _focusedTarget; }
    void SetFocusedTarget(Ref<Transform> value) { _focusedTarget = std::move(value); }
    bool IsVerticalLook() const { return _isVerticalLook; }
    void SetIsVerticalLook(bool value) { _isVerticalLook = value; }
    bool ShouldCalculateTargetForward = true;
    bool IsDefaultForward = true;
    bool IsRotateCamera = true;

    // The look pivot's local Euler angles taken at Initialize.
    Vector3 DefaultLocalRotation() const { return _defaultLocalRotation; }
    // The look pivot's world forward.
    Vector3 LocalForward() const;
    void SetLocalForward(const Vector3& forward);
    // The look pivot's local Euler angles.
    Vector3 LocalRotation() const;
    void SetLocalRotation(const Vector3& euler);

    void SwitchSpeedlinesActivity(bool isActive);
    // Tweens the follow point's local y by info.Value over info.Duration seconds, eased by info.Curve.
    void FollowPointMoveY(const TweenInfo& info);

    // The owned parts as the player's kinds, or null when they are of another kind.
    Ref<game::PlayerMovement> PlayerMovement() const;
    Ref<game::PlayerAnimatorController> PlayerAnimatorController() const;
    Ref<game::PlayerWeaponController> PlayerWeaponController() const;

    void Initialize() override;
    void StartMatch() override;
    void OnOnKill() override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    Ref<Transform> _followPoint;
    Ref<Transform> _lookPoint;
    Ref<SceneObject> _speedLines;
    float _lookSpeed = 0;
    Ref<game::CharacterRootController> _characterRootController;
    float _currentProgress = 0;
    Vector3 _defaultLocalRotation;
    Vector3 _defaultForward;
    Ref<Transform> _focusedTarget;
    bool _isVerticalLook = false;
};

}  // namespace game
