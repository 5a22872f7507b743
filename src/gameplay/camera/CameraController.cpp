/*
 * Moves a camera rig toward a position and rotation worked out from the current preset, the
 * targets and several offsets. A preset is either applied at once or blended in by tweens on the
 * offsets, after which a delayed call brings in the preset's own speeds. The update callbacks feed
 * one smoothing step, and only the callback the preset names runs it; shake is added after
 * smoothing. Tweens, delayed calls and smoothing share the target offsets and current speeds, so
 * an unforced switch stops earlier switch work before it starts its own.
 */
#include "gameplay/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/utils/VectorUtills.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// A preset's reads before the rig has one.
const CameraInfo& NoPreset() {
    // A static object lets Preset return a reference that stays valid after the call.
    static const CameraInfo none;
    return none;
}

}  // namespace

// --- Life cycle

void CameraController::Awake() {
    if (!currentCamera) {
        Debug::LogError(sceneObject().name() +
                        ": CameraController field 'currentCamera' is not set; the rig has no camera to size");
    }
    ResetDefault();
    if (!shouldSetupAwake) return;
    SetCurrentLookTarget(defaultLookTarget);
    currentTarget = defaultTarget;
    SetCurrentControlledPositionAxis(defaultControlPositionAxis);
    SetCurrentControlledRotationAxis(defaultControlRotationAxis);
    SetNewCameraInfo(defaultCameraType, nullptr, nullptr, false);
    // These offsets matter when no preset matched: Refresh then returns at once and the rig keeps
    // its present placement as its offsets. With a preset, Refresh overwrites both.
    targetRotationOffset = Rotation();
    targetPositionOffset = Position() - CurrentTargetPosition();
    Refresh();
}

void CameraController::OnDisable() {
    // Only the rotate tween stops here; a preset switch in progress is not touched.
    rotateTween.Kill();
}

void CameraController::Dispose() {
    KillSwitch();
    rotateTween.Kill();
    switchSizeTweener.Kill();
}

void CameraController::KillSwitch() {
    // The delay manager can be null, so the handles are cleared and the tweens killed whether or
    // not it exists.
    if (Ref<DelayManager> delays = DelayManager::Instance()) {
        delays->StopExecuter(switchRoutine);
        delays->StopExecuter(switchSpeedsRoutine);
    }
    switchRoutine = {};
    switchSpeedsRoutine = {};
    switchPositionTweener.Kill();
    switchRotationTweener.Kill();
}

// --- Presets

void CameraController::SetNewCameraInfo(const std::string& type, Action switchCallback, Action setupCallback,
                                        bool isForce) {
    auto found =
        std::find_if(cameraInfos.begin(), cameraInfos.end(), [&](const CameraInfo& info) { return info.Type == type; });
    // An unknown type changes nothing, and neither callback runs.
    if (found == cameraInfos.end()) return;
    // Saved before the current preset is replaced, because ApplyCameraInfo looks it up in the new
    // preset's PrevCameraTypes. The first preset has no predecessor and leaves the value as it
    // was.
    if (currentCameraInfo) prevCameraType = currentCameraInfo->Type;
    currentCameraInfo = *found;
    ApplyCameraInfo(*currentCameraInfo, std::move(switchCallback), std::move(setupCallback), isForce);
}

void CameraController::ApplyCameraInfo(const CameraInfo& info, Action switchCallback, Action setupCallback,
                                       bool isForce) {
    rotateTween.Kill();
    // Must come before setupCallback, so that a look target or extra offset set by the callback is
    // not wiped.
    ResetDefault();
    // The forced path sets speeds and offsets within this call, with setup before them and the
    // switch callback after. The rig itself still eases to the new target through UpdateCamera.
    if (isForce) {
        if (setupCallback) setupCallback();
        currentFollowSpeed = info.FollowSpeed;
        currentLookSpeed = info.LookSpeed;
        targetRotationOffset = Quaternion::Euler(info.Angle);
        targetPositionOffset = info.PositionOffset;
        if (switchCallback) switchCallback();
        return;
    }

    // This also stops a pending CompleteSwitch, so an interrupted switch does not go on to run its
    // switchCallback.
    KillSwitch();
    // Speed tweens begun by an earlier CompleteSwitch would otherwise keep writing over the speeds
    // chosen below.
    switchPositionFollowTweener.Kill();
    switchRotationFollowTweener.Kill();
    const std::vector<std::string>& fromTypes = info.SwitchSettings.PrevCameraTypes;
    // Coming from a listed type replaces both the speeds and the duration for the blend. If
    // switchDuration is 2 and SwitchDuration is 0.5, a listed previous type blends in 0.5 and any
    // other in 2.
    float duration = info.switchDuration;
    if (std::find(fromTypes.begin(), fromTypes.end(), prevCameraType) != fromTypes.end()) {
        currentFollowSpeed = info.SwitchSettings.SwitchFollowSpeed;
        currentLookSpeed = info.SwitchSettings.SwitchLookSpeed;
        duration = info.SwitchSettings.SwitchDuration;
    } else {
        currentFollowSpeed = info.FollowSpeed;
        currentLookSpeed = info.LookSpeed;
    }
    // Runs before the end offset is computed below, since the additional offsets and the
    // target-forward flag it may set feed into that result.
    if (setupCallback) setupCallback();
    if (currentCamera) currentCamera->SetOrthographic(info.IsOrtographic);

    Ref<CameraController> self(this);
    // The position tween reads its start at its first update, so a Refresh right after the switch is not undone.
    switchPositionTweener = engine::Tweens()
                                .To([self] { return self->targetPositionOffset; },
                                    [self](Vector3 offset) { self->targetPositionOffset = offset; },
                                    CalculatePositionOffset(info.SwitchAxis, info.PositionOffset), duration)
                                .SetEase(info.SwitchPositionCurve)
                                .SetUpdate(info.UseUnscaledSwitch)
                                .SetTarget(self);
    // The start is fixed here and the tween drives a plain number from 0 to 1: at 0.25 the offset
    // is a quarter of the way from start to end. The number is shared because getter and setter
    // both need it after this method has returned.
    const Quaternion start = targetRotationOffset;
    const Quaternion end = Quaternion::Euler(info.Angle);
    auto progress = std::make_shared<float>(0.0f);
    switchRotationTweener = engine::Tweens()
                                .To([progress] { return *progress; },
                                    [self, progress, start, end](float value) {
                                        *progress = value;
                                        self->targetRotationOffset = Quaternion::Lerp(start, end, value);
                                    },
                                    1.0f, duration)
                                .SetEase(info.SwitchRotationCurve)
                                .SetUpdate(info.UseUnscaledSwitch)
                                .SetTarget(self);

    if (Ref<DelayManager> delays = DelayManager::Instance()) {
        // The closure holds its own copies of the preset and callback, as it runs long after the
        // references end. The handle is kept so that KillSwitch can cancel it.
        switchRoutine = delays->ExecuteInTime(duration, [self, info, switchCallback] {
            if (self) self->CompleteSwitch(info, switchCallback);
        });
    }
}

void CameraController::CompleteSwitch(const CameraInfo& info, Action switchCallback) {
    Ref<CameraController> self(this);
    // After the blend the speeds must change from the transition's to the preset's own. A
    // smoothing duration of about 0 sets them one frame later; otherwise tweens carry them over,
    // for example from a SwitchFollowSpeed of 2 to a FollowSpeed of 5.
    if (Mathf::Approximately(info.SmoothSpeedsChangeDurationAfterSwitch, 0.0f)) {
        if (Ref<DelayManager> delays = DelayManager::Instance()) {
            switchSpeedsRoutine = delays->ExecuteInOneFrame([self, follow = info.FollowSpeed, look = info.LookSpeed] {
                if (!self) return;
                self->currentFollowSpeed = follow;
                self->currentLookSpeed = look;
            });
        }
    } else {
        switchPositionFollowTweener = TweenSpeed(&CameraController::currentFollowSpeed, info.FollowSpeed, info);
        switchRotationFollowTweener = TweenSpeed(&CameraController::currentLookSpeed, info.LookSpeed, info);
    }
    // Cleared before the callback, which may start another switch and store a new handle; clearing
    // afterwards would lose that handle and KillSwitch could not stop the routine.
    switchRoutine = {};
    if (switchCallback) switchCallback();
}

// The pointer to member lets one helper tween either speed field.
engine::Tween CameraController::TweenSpeed(float CameraController::*speed, float to, const CameraInfo& info) {
    Ref<CameraController> self(this);
    return engine::Tweens()
        .To([self, speed] { return (*self).*speed; }, [self, speed](float value) { (*self).*speed = value; }, to,
            info.SmoothSpeedsChangeDurationAfterSwitch)
        .SetEase(info.SmoothSpeedsChangeCurve)
        .SetUpdate(info.UseUnscaledSwitch)
        .SetTarget(self);
}

void CameraController::Refresh() {
    // Places the rig on its target at once, without smoothing. Each offset is written before the
    // placement that reads it, and position comes before rotation because a look direction is
    // measured from the rig's new position.
    if (!currentCameraInfo) return;
    targetPositionOffset = currentCameraInfo->PositionOffset;
    SetPosition(TargetPosition());
    targetRotationOffset = Quaternion::Euler(currentCameraInfo->Angle);
    SetRotation(TargetRotation());
}

void CameraController::ResetDefault() {
    // Drops what an earlier preset's setup may have added. The follow target, the rotation axis
    // and the speeds are left as they are.
    SetCurrentLookTarget(nullptr);
    SetAdditionalPositionOffset(0.0f);
    SetAdditionalPositionOffsetVector(Vector3::zero());
    SetUseLookForward(false);
    useTargetForwardForPosition = false;
    SetCurrentControlledPositionAxis(defaultControlPositionAxis);
}

const CameraInfo& CameraController::Preset() const {
    return currentCameraInfo ? *currentCameraInfo : NoPreset();
}

std::string CameraController::CurrentCameraType() const {
    return currentCameraInfo ? currentCameraInfo->Type : std::string();
}

// --- Targets and offsets

void CameraController::SetCurrentTarget(Ref<Transform> target) {
    currentTarget = target;
    // Takes the present gap as the new offset: a rig at (10, 0, 0) and a target at (4, 0, 0) give
    // (6, 0, 0). A null target counts as the origin.
    targetPositionOffset = transform().position() - CurrentTargetPosition();
}

void CameraController::SetAdditionalPositionOffset(float value) {
    additionalOffset = value;
    // A positive value moves back along the view: 3 with forward (0, 0, 1) gives (0, 0, -3). The
    // direction is sampled now, so later turns of the camera do not change the vector until this
    // is called again.
    const Vector3 forward = currentCamera ? currentCamera->transform().forward() : transform().forward();
    additionalForwardOffsetVector = forward * -value;
}

void CameraController::SetUseTargetForwardForPosition(bool value) {
    useTargetForwardForPosition = value;
    // Turning the flag on rewrites the stored offset at once; turning it off leaves the offset as
    // it stands.
    if (value) targetPositionOffset = CalculatePositionOffset(Preset().SwitchAxis, targetPositionOffset);
}

// --- Camera size and shake

float CameraController::CameraSize() const {
    if (!currentCamera) return 0.0f;
    // The meaning of the number follows the projection, so the values given to SwitchSize must
    // suit the camera's current mode.
    return currentCamera->orthographic() ? currentCamera->orthographicSize() : currentCamera->fieldOfView();
}

void CameraController::SetCameraSize(float size) {
    if (!currentCamera) return;
    if (currentCamera->orthographic()) {
        currentCamera->SetOrthographicSize(size);
    } else {
        currentCamera->SetFieldOfView(size);
    }
}

void CameraController::SwitchSize(const TweenInfo& info, Action callback, bool isForce) {
    if (isForce) {
        SetCameraSize(info.Value);
        if (callback) callback();
        return;
    }
    // Two size tweens at once would both write the camera's size.
    switchSizeTweener.Kill();
    Ref<CameraController> self(this);
    switchSizeTweener = engine::Tweens()
                            .To([self] { return self->CameraSize(); },
                                [self](float size) { self->SetCameraSize(size); }, info.Value, info.Duration)
                            .SetEase(info.Curve)
                            .SetTarget(self);
    if (callback) switchSizeTweener.OnComplete(std::move(callback));
}

void CameraController::Shake(const CameraShakeInfo& info, Action callback) {
    // Only arms the shake; UpdateShake plays it after the next smoothing step. A second call
    // replaces the running shake together with its callback, which is then not run.
    currentShakeInfo = info;
    isShake = true;
    shakeCallback = std::move(callback);
}

// --- Derived placement

Vector3 CameraController::Position() const {
    // SetPosition must test the same flag, because UpdateCamera blends from this value and writes
    // the result back; mixing world and local space would make the rig jump.
    return Preset().useGlobal ? transform().position() : transform().localPosition();
}

void CameraController::SetPosition(const Vector3& position) {
    if (Preset().useGlobal) {
        transform().SetPosition(position);
    } else {
        transform().SetLocalPosition(position);
    }
}

Quaternion CameraController::Rotation() const {
    return Preset().useGlobal ? transform().rotation() : transform().localRotation();
}

void CameraController::SetRotation(const Quaternion& rotation) {
    if (Preset().useGlobal) {
        transform().SetRotation(rotation);
    } else {
        transform().SetLocalRotation(rotation);
    }
}

Vector3 CameraController::CurrentTargetPosition() const {
    return currentTarget ? currentTarget->position() : Vector3::zero();
}

Vector3 CameraController::CalculatePositionOffset(const Vector3& offset) const {
    if (useTargetForwardForPosition && currentTarget) {
        // Puts the rig behind the target at the offset's full length and then adds its height.
        // Offset (0, 3, 4) has length 5, so with forward (0, 0, 1) and no additional forward
        // offset the result is (0, 3, -5).
        const float distance = offset.magnitude() + additionalForwardOffsetVector.magnitude();
        return currentTarget->forward() * -distance + Vector3(0.0f, offset.y, 0.0f);
    }
    return offset + additionalForwardOffsetVector + _additionalPositionOffsetVector;
}

Vector3 CameraController::CalculatePositionOffset(VectorAxis axis, const Vector3& offset) const {
    return VectorUtills::CorrectAxis(CalculatePositionOffset(offset), axis);
}

Vector3 CameraController::TargetPosition() const {
    return CurrentTargetPosition() + CalculatePositionOffset(targetPositionOffset);
}

Quaternion CameraController::TargetRotationOffset() const {
    // Angles are added per axis rather than composed as rotations, so 30 on y with an additional
    // 10 gives 40.
    return Quaternion::Euler(targetRotationOffset.eulerAngles() + _additionalRotationOffset);
}

Vector3 CameraController::LookDirection() const {
    Vector3 direction = _currentLookTarget ? _currentLookTarget->position() - transform().position() : Vector3::zero();
    // LookRotation needs a direction with some length, so a near-zero one is pushed along z. With
    // a correction offset of 1, (0.005, 0, 0) becomes (0.005, 0, -1). A missing look target starts
    // from zero and takes this path too.
    const bool tooShort =
        std::abs(direction.x) < 0.01f && std::abs(direction.y) < 0.01f && std::abs(direction.z) < 0.01f;
    if (tooShort) direction = direction + Vector3(0.0f, 0.0f, -lookTargetCorrectionOffset);
    return direction;
}

Vector3 CameraController::TargetLookRotation() const {
    // Look-forward mode copies the look target's own angles. The other mode aims from the rig at
    // the look target and adds the rotation offset, which already contains the additional one.
    if (_useLookForward) {
        const Vector3 lookEuler = _currentLookTarget ? _currentLookTarget->eulerAngles() : Vector3::zero();
        return VectorUtills::CorrectAxis(lookEuler, _currentControlledRotationAxis) + _additionalRotationOffset;
    }
    return VectorUtills::CorrectAxis(Quaternion::LookRotation(LookDirection()).eulerAngles(),
                                     _currentControlledRotationAxis) +
           TargetRotationOffset().eulerAngles();
}

Quaternion CameraController::TargetRotation() const {
    // Without a look target the rotation offset alone sets the angle.
    return _currentLookTarget ? Quaternion::Euler(TargetLookRotation()) : TargetRotationOffset();
}

float CameraController::FollowDeltaTime() const {
    return Preset().IsUnscaleFollowTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

float CameraController::LookDeltaTime() const {
    return Preset().IsUnscaleLookTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

// --- Smoothing

void CameraController::Update() {
    // The three callbacks compare the same field with different values, so a preset is smoothed in
    // just one of them. Before a preset is chosen, CameraInfo's default decides.
    if (Preset().UpdateType == CameraUpdateType::Default) UpdateCamera(FollowDeltaTime(), LookDeltaTime());
}

void CameraController::LateUpdate() {
    if (Preset().UpdateType == CameraUpdateType::Late) UpdateCamera(FollowDeltaTime(), LookDeltaTime());
}

void CameraController::FixedUpdate() {
    // Both steps use the fixed delta, so the preset's unscaled-time flags have no effect here.
    if (Preset().UpdateType == CameraUpdateType::Fixed) UpdateCamera(Time::fixedDeltaTime(), Time::fixedDeltaTime());
}

void CameraController::UpdateCamera(float followDeltaTime, float lookDeltaTime) {
    const CameraInfo& preset = Preset();
    // Limits the jump after a long frame. A delta of 0.5 at speed 10 would reach the target at
    // once; with an upper bound of 0.05 the factor is 0.5.
    if (preset.ShouldClampDeltaTime) {
        followDeltaTime = preset.ClampFollowDeltaTime.Clamp(followDeltaTime);
        lookDeltaTime = preset.ClampLookDeltaTime.Clamp(lookDeltaTime);
    }
    // Closes a share of the remaining gap: a delta of 0.02 at speed 5 covers a tenth of it.
    // Clamping to 1 prevents overshoot. Position is written first because TargetRotation may
    // measure its look direction from it.
    SetPosition(Vector3::Lerp(Position(), TargetPosition(), Mathf::Clamp01(followDeltaTime * currentFollowSpeed)));
    SetRotation(Quaternion::Slerp(Rotation(), TargetRotation(), Mathf::Clamp01(lookDeltaTime * currentLookSpeed)));
    UpdateShake();
}

// Added after the smoothing, so the next update pulls the rig back toward its target.
void CameraController::UpdateShake() {
    if (currentShakeInfo.Duration > 0.0f) {
        transform().SetLocalPosition(transform().localPosition() +
                                     RandomSource().InsideUnitSphere() * currentShakeInfo.Amount);
        const float elapsed = currentShakeInfo.IsUnscale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The strength fades while the time runs out: an amount of 1 with a decrease factor of 2
        // drops to 0.8 after 0.1 seconds. It stops at zero, even if Duration has time left.
        currentShakeInfo.Amount = std::max(0.0f, currentShakeInfo.Amount - elapsed * currentShakeInfo.DecreaseFactor);
        currentShakeInfo.Duration -= elapsed;
    } else if (isShake) {
        // Reached on the first update after Duration has run out; clearing the flag keeps later
        // idle updates from ending the shake again.
        isShake = false;
        currentShakeInfo.Duration = -1.0f;
        // The callback is taken out and the state reset before it is called, so it can start a new
        // shake without having that shake's state cleared afterwards.
        Action callback = std::exchange(shakeCallback, nullptr);
        if (callback) callback();
    }
}

void CameraController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    // Visits setup fields only; the current preset, offsets, speeds and running tweens are runtime
    // state and are not listed.
    v("shouldSetupAwake", shouldSetupAwake);
    v("defaultCameraType", defaultCameraType);
    v("shouldSetNewInfoInUpdate", shouldSetNewInfoInUpdate);
    v("defaultTarget", defaultTarget);
    v("defaultLookTarget", defaultLookTarget);
    v("defaultControlPositionAxis", defaultControlPositionAxis);
    v("defaultControlRotationAxis", defaultControlRotationAxis);
    v("cameraInfos", cameraInfos);
    v("currentCamera", currentCamera);
    v("lookTargetCorrectionOffset", lookTargetCorrectionOffset);
    v("defaultShakeInfo", defaultShakeInfo);
    v("shouldFocusOnTarget", shouldFocusOnTarget);
}

}  // namespace game
