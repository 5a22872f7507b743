#pragma once

#include <string>

#include "framework/core/utils/MinMaxFloat.h"
#include "framework/core/utils/VectorAxis.h"
#include "gameplay/camera/CameraCustomSwitchSettings.h"
#include "gameplay/camera/CameraUpdateType.h"
#include "platform/core/Fields.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace game {

// One preset of a camera rig, chosen by its Type.
struct CameraInfo {
    std::string Type;
    // Of the rig from its target.
    engine::Vector3 PositionOffset;
    // Euler degrees.
    engine::Vector3 Angle;
    float FollowSpeed = 0.0f;
    float LookSpeed = 0.0f;
    float switchDuration = 0.0f;
    // The components of the new offset the switch moves to; the others go to 0.
    VectorAxis SwitchAxis = VectorAxis::All;
    CameraCustomSwitchSettings SwitchSettings;
    engine::AnimationCurve SwitchPositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve SwitchRotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The switch and speed tweens run in real time (the switch's completion always waits in game time).
    bool UseUnscaledSwitch = false;
    float SmoothSpeedsChangeDurationAfterSwitch = 0.0f;
    engine::AnimationCurve SmoothSpeedsChangeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // World placement; false: local.
    bool useGlobal = true;
    bool IsUnscaleFollowTime = true;
    bool IsUnscaleLookTime = true;
    bool IsOrtographic = false;
    CameraUpdateType UpdateType = CameraUpdateType::Late;
    bool ShouldClampDeltaTime = false;
    MinMaxFloat ClampFollowDeltaTime;
    MinMaxFloat ClampLookDeltaTime;

    void VisitFields(engine::FieldVisitor& v) {
        v("Type", Type);
        v("PositionOffset", PositionOffset);
        v("Angle", Angle);
        v("FollowSpeed", FollowSpeed);
        v("LookSpeed", LookSpeed);
        v("switchDuration", switchDuration);
        v("SwitchAxis", SwitchAxis);
        v("SwitchSettings", SwitchSettings);
        v("SwitchPositionCurve", SwitchPositionCurve);
        v("SwitchRotationCurve", SwitchRotationCurve);
        v("UseUnscaledSwitch", UseUnscaledSwitch);
        v("SmoothSpeedsChangeDurationAfterSwitch", SmoothSpeedsChangeDurationAfterSwitch);
        v("SmoothSpeedsChangeCurve", SmoothSpeedsChangeCurve);
        v("useGlobal", useGlobal);
        v("IsUnscaleFollowTime", IsUnscaleFollowTime);
        v("IsUnscaleLookTime", IsUnscaleLookTime);
        v("IsOrtographic", IsOrtographic);
        v("UpdateType", UpdateType);
        v("ShouldClampDeltaTime", ShouldClampDeltaTime);
        v("ClampFollowDeltaTime", ClampFollowDeltaTime);
        v("ClampLookDeltaTime", ClampLookDeltaTime);
    }
};

}  // namespace game
