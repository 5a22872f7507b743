#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/states/IGameStateCameraRig.h"
#include "gameplay/camera/CameraInfo.h"
#include "gameplay/camera/CameraShakeInfo.h"
#include "gameplay/camera/TweenInfo.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace game {

// A camera rig: follows a target at an offset and turns toward a look target, both by exponential smoothing, as the
// current preset says. Presets are switched by type; a switch tweens the offsets and the speeds. The rig also
// tweens its camera's size and shakes itself.
class CameraController : public Behaviour, public IGameStateCameraRig {
    ENGINE_TYPE(CameraController, Behaviour)

public:
    using Action = std::function<void()>;

    virtual void Initialize() {}
    // Cancels the pending switch completion and kills the switch, rotate and size tweens.
    virtual void Dispose();

    // --- Presets
    // The first preset of that type; an unknown type changes nothing and calls neither callback.
    void SetNewCameraInfo(const std::string& type, Action switchCallback, Action setupCallback, bool isForce);
    // Snaps the rig to the current preset's offsets.
    void Refresh();
    const CameraInfo* CurrentCameraInfo() const { return currentCameraInfo ? &*currentCameraInfo : nullptr; }

    // --- Targets and offsets
    // The rig keeps its place and follows the target's motion from here.
    void SetCurrentTarget(Ref<Transform> target) override;
    Ref<Transform> CurrentTarget() const override { return currentTarget; }
    Ref<Transform> CurrentLookTarget() const { return _currentLookTarget; }
    void SetCurrentLookTarget(Ref<Transform> target) { _currentLookTarget = target; }
    bool UseLookForward() const { return _useLookForward; }
    void SetUseLookForward(bool value) { _useLookForward = value; }
    Vector3 AdditionalRotationOffset() const { return _additionalRotationOffset; }
    void SetAdditionalRotationOffset(const Vector3& degrees) { _additionalRotationOffset = degrees; }
    VectorAxis CurrentControlledPositionAxis() const { return _currentControlledPositionAxis; }
    void SetCurrentControlledPositionAxis(VectorAxis axis) { _currentControlledPositionAxis = axis; }
    VectorAxis CurrentControlledRotationAxis() const { return _currentControlledRotationAxis; }
    void SetCurrentControlledRotationAxis(VectorAxis axis) { _currentControlledRotationAxis = axis; }
    Vector3 AdditionalPositionOffsetVector() const { return _additionalPositionOffsetVector; }
    void SetAdditionalPositionOffsetVector(const Vector3& offset) { _additionalPositionOffsetVector = offset; }
    // A dolly along the view direction as it is at the time of setting.
    void SetAdditionalPositionOffset(float value);
    void SetUseTargetForwardForPosition(bool value);

    // --- Camera size and shake
    Ref<engine::Camera> CurrentCamera() const { return currentCamera; }
    // Orthographic size or vertical field of view; 0 without a camera.
    float CameraSize() const;
    // Forced: at once, then the callback. Otherwise tweened in game time, replacing a running size tween (whose
    // callback then never runs).
    void SwitchSize(const TweenInfo& info, Action callback, bool isForce);
    void Shake(const CameraShakeInfo& info, Action callback);
    void Shake(Action callback) { Shake(defaultShakeInfo, std::move(callback)); }

    // --- Derived placement
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 CurrentTargetPosition() const;
    Vector3 CalculatePositionOffset(const Vector3& offset) const;
    Vector3 CalculatePositionOffset(VectorAxis axis, const Vector3& offset) const;
    Vector3 TargetPosition() const;
    Quaternion TargetRotationOffset() const;
    Vector3 LookDirection() const;
    Vector3 TargetLookRotation() const;
    Quaternion TargetRotation() const;

    // IGameStateCameraRig
    std::string CurrentCameraType() const override;
    void SetNewCameraInfo(const std::string& type) override { SetNewCameraInfo(type, nullptr, nullptr, false); }

    void VisitFields(FieldVisitor& v) override;

    // Authored
    bool shouldSetupAwake = true;
    std::string defaultCameraType;
    bool shouldSetNewInfoInUpdate = false;
    Ref<Transform> defaultTarget;
    Ref<Transform> defaultLookTarget;
    VectorAxis defaultControlPositionAxis = VectorAxis::All;
    VectorAxis defaultControlRotationAxis = VectorAxis::All;
    std::vector<CameraInfo> cameraInfos;
    Ref<engine::Camera> currentCamera;
    float lookTargetCorrectionOffset = 0.001f;
    CameraShakeInfo defaultShakeInfo = CameraShakeInfo::Default();
    bool shouldFocusOnTarget = false;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // The preset in use, or a default one (world placement, late updates, real time) before the first.
    const CameraInfo& Preset() const;
    void ResetDefault();
    void ApplyCameraInfo(const CameraInfo& info, Action switchCallback, Action setupCallback, bool isForce);
    void CompleteSwitch(const CameraInfo& info, Action switchCallback);
    // A speed tweened to the preset's after a switch, over the preset's smoothing time.
    engine::Tween TweenSpeed(float CameraController::*speed, float to, const CameraInfo& info);
    void UpdateCamera(float followDeltaTime, float lookDeltaTime);
    void UpdateShake();
    void KillSwitch();
    float FollowDeltaTime() const;
    float LookDeltaTime() const;
    void SetCameraSize(float size);

    CameraShakeInfo currentShakeInfo;
    Action shakeCallback;
    bool isShake = false;
    // Killed with the rig's other tweens; the rig itself never starts it.
    engine::Tween rotateTween;
    engine::Tween switchSizeTweener;

    std::optional<CameraInfo> currentCameraInfo;
    Ref<Transform> currentTarget;
    Quaternion targetRotationOffset;
    Vector3 targetPositionOffset;
    float currentFollowSpeed = 0.0f;
    float currentLookSpeed = 0.0f;
    Vector3 additionalForwardOffsetVector;
    float additionalOffset = 0.0f;
    std::string prevCameraType;
    bool useTargetForwardForPosition = false;

    engine::RoutineHandle switchRoutine;
    // The next-frame speed set of a completed switch; a newer switch cancels it, so it cannot overwrite the
    // newer switch's speeds.
    engine::RoutineHandle switchSpeedsRoutine;
    engine::Tween switchPositionTweener;
    engine::Tween switchRotationTweener;
    engine::Tween switchPositionFollowTweener;
    engine::Tween switchRotationFollowTweener;

private:
    Ref<Transform> _currentLookTarget;
    bool _useLookForward = false;
    Vector3 _additionalRotationOffset;
    VectorAxis _currentControlledPositionAxis = VectorAxis::All;
    VectorAxis _currentControlledRotationAxis = VectorAxis::All;
    Vector3 _additionalPositionOffsetVector;
};

}  // namespace game
