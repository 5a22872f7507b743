/*
 * Builds tweens for a transform out of a getter, a setter, an end value and a duration, which it
 * hands to the shared manager from Tweens(). Both accessors capture a Ref to the transform, and
 * Owned then makes that transform the tween's target. The single-axis moves share MoveAxis, and
 * PunchScale is an ordinary Scale tween given a relative end value and a curve that returns to 0.
 * The Tween that comes back can be configured further by the caller.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Keyframe.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// The accessors hold a Ref, never the transform itself: a tween outliving its transform touches nothing freed.
// (It dies at its next step anyway, being the transform's target.)
Tween Owned(Tween tween, const Ref<Transform>& transform) {
    return tween.SetTarget(Ref<Object>(transform));
}

// The axis is a template argument, a pointer to the Vector3 member, so one body serves x, y and z;
// `local` picks between the position relative to the parent and the one in the world.
template <float Vector3::*Axis>
Tween MoveAxis(Transform& transform, float endValue, float duration, bool local) {
    Ref<Transform> ref(&transform);
    auto get = [ref, local] { return (local ? ref->localPosition() : ref->position()).*Axis; };
    auto set = [ref, local](float value) {
        // Reads the whole position afresh at each step and replaces one component. Tweens on
        // different axes can therefore run together, and other code may move the remaining axes
        // meanwhile. A position remembered from the start would undo those changes.
        Vector3 position = local ? ref->localPosition() : ref->position();
        position.*Axis = value;
        if (local) {
            ref->SetLocalPosition(position);
        } else {
            ref->SetPosition(position);
        }
    };
    return Owned(Tweens().To(get, set, endValue, duration), ref);
}

// More swings than this cannot be told apart within a tween, and the curve stays small.
constexpr int kMaxSwings = 100;

// Swings of shrinking size, alternating sides, flat at each turn, ending at 0.
AnimationCurve PunchCurve(int vibrato, float elasticity) {
    // Keeps the divisors below above zero: a vibrato of 0 or less still gives one swing.
    const int swings = std::clamp(vibrato, 1, kMaxSwings);
    std::vector<Keyframe> keys;
    // One key per swing plus the resting keys at both ends.
    keys.reserve(static_cast<size_t>(swings) + 2);
    keys.emplace_back(0.0f, 0.0f);
    for (int k = 1; k <= swings; ++k) {
        // Sizes fall evenly from 1 to 1 / swings, and the turns are spaced evenly in time. With 2
        // swings and elasticity 0.5 the keys are 0 at time 0, 1 at 1/3, -0.25 at 2/3 and 0 at time
        // 1. Odd swings go out in full; only the even ones, on the far side of the start, are
        // scaled by elasticity.
        const float size = static_cast<float>(swings + 1 - k) / static_cast<float>(swings);
        keys.emplace_back(static_cast<float>(k) / static_cast<float>(swings + 1),
                          k % 2 == 1 ? size : -size * elasticity);
    }
    keys.emplace_back(1.0f, 0.0f);
    return AnimationCurve(std::move(keys));
}

}  // namespace

// Position

Tween TransformTweens::Move(Transform& transform, const Vector3& endValue, float duration) {
    Ref<Transform> ref(&transform);
    return Owned(
        Tweens().To([ref] { return ref->position(); }, [ref](Vector3 v) { ref->SetPosition(v); }, endValue, duration),
        ref);
}

Tween TransformTweens::MoveX(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::x>(transform, endValue, duration, false);
}

Tween TransformTweens::MoveY(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::y>(transform, endValue, duration, false);
}

Tween TransformTweens::MoveZ(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::z>(transform, endValue, duration, false);
}

Tween TransformTweens::LocalMove(Transform& transform, const Vector3& endValue, float duration) {
    Ref<Transform> ref(&transform);
    return Owned(Tweens().To([ref] { return ref->localPosition(); }, [ref](Vector3 v) { ref->SetLocalPosition(v); },
                             endValue, duration),
                 ref);
}

Tween TransformTweens::LocalMoveX(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::x>(transform, endValue, duration, true);
}

Tween TransformTweens::LocalMoveY(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::y>(transform, endValue, duration, true);
}

Tween TransformTweens::LocalMoveZ(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Vector3::z>(transform, endValue, duration, true);
}

// Rotation

Tween TransformTweens::Rotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
    Ref<Transform> ref(&transform);
    // Goes through ToEulerAngles because a plain Vector3 tween would run each angle straight
    // between its numbers: from 350 to 10 it would turn back 340 degrees instead of 20 forward.
    return Owned(Tweens().ToEulerAngles([ref] { return ref->eulerAngles(); },
                                        [ref](Vector3 v) { ref->SetEulerAngles(v); }, endEulerAngles, duration),
                 ref);
}

Tween TransformTweens::LocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
    Ref<Transform> ref(&transform);
    return Owned(Tweens().ToEulerAngles([ref] { return ref->localEulerAngles(); },
                                        [ref](Vector3 v) { ref->SetLocalEulerAngles(v); }, endEulerAngles, duration),
                 ref);
}

Tween TransformTweens::RotateQuaternion(Transform& transform, const Quaternion& endValue, float duration) {
    Ref<Transform> ref(&transform);
    return Owned(Tweens().To([ref] { return ref->rotation(); }, [ref](Quaternion q) { ref->SetRotation(q); }, endValue,
                             duration),
                 ref);
}

Tween TransformTweens::LocalRotateQuaternion(Transform& transform, const Quaternion& endValue, float duration) {
    Ref<Transform> ref(&transform);
    return Owned(Tweens().To([ref] { return ref->localRotation(); }, [ref](Quaternion q) { ref->SetLocalRotation(q); },
                             endValue, duration),
                 ref);
}

// Scale

Tween TransformTweens::Scale(Transform& transform, const Vector3& endValue, float duration) {
    Ref<Transform> ref(&transform);
    return Owned(Tweens().To([ref] { return ref->localScale(); }, [ref](Vector3 v) { ref->SetLocalScale(v); }, endValue,
                             duration),
                 ref);
}

Tween TransformTweens::Scale(Transform& transform, float endValue, float duration) {
    // Uses the vector overload with the same value on each axis, so a non-uniform start scale ends
    // up uniform.
    return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tween TransformTweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    // The comparison is false for NaN, so NaN becomes 0 here; std::clamp would let it through into
    // the keys.
    const float clampedElasticity = elasticity > 0.0f ? std::min(elasticity, 1.0f) : 0.0f;
    // SetRelative makes `punch` an offset from the start scale, and the curve's final 0 cancels
    // it. From scale 1 with punch 0.2, vibrato 2 and elasticity 0.5, the scale peaks at 1.2, dips
    // to 0.95 and ends at 1. A different ease set on the returned tween replaces the punch curve,
    // and with it the return to the start.
    return Scale(transform, punch, duration).SetRelative().SetEase(PunchCurve(vibrato, clampedElasticity));
}

}  // namespace engine
