#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform's position, rotation and scale on the engine's manager (Tweens()). Each has the transform
// as its target: it dies silently with the transform, and KillTweensOf(transform) finds it.
class TransformTweens {
public:
    // Position
    static Tween Move(Transform& transform, const Vector3& endValue, float duration);
    static Tween MoveX(Transform& transform, float endValue, float duration);
    static Tween MoveY(Transform& transform, float endValue, float duration);
    static Tween MoveZ(Transform& transform, float endValue, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& endValue, float duration);
    static Tween LocalMoveX(Transform& transform, float endValue, float duration);
    static Tween LocalMoveY(Transform& transform, float endValue, float duration);
    static Tween LocalMoveZ(Transform& transform, float endValue, float duration);

    // Rotation. Euler angles in degrees turn each axis the short way (a relative tween adds them as they are, so
    // 360 is a full turn); quaternions slerp.
    static Tween Rotate(Transform& transform, const Vector3& endEulerAngles, float duration);
    static Tween LocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration);
    static Tween RotateQuaternion(Transform& transform, const Quaternion& endValue, float duration);
    static Tween LocalRotateQuaternion(Transform& transform, const Quaternion& endValue, float duration);

    // Local scale
    static Tween Scale(Transform& transform, const Vector3& endValue, float duration);
    static Tween Scale(Transform& transform, float endValue, float duration);
    // Swings the scale out by `punch` and back, `vibrato` times (1..100) with shrinking swings, ending exactly on
    // the start scale. elasticity (0..1) is how far each swing back goes past the start.
    static Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
};

}  // namespace engine
