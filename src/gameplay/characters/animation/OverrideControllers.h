#pragma once

#include "framework/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"

namespace game {

// The override controller an animator wrapper plays through: `current` while the animator still plays it, else a
// new override of the animator's state machine, given to the animator (the old one, made for this wrapper alone,
// is destroyed).
inline Ref<engine::AnimatorOverrideController> WrapInOverride(engine::Animator& animator,
                                                              const Ref<engine::AnimatorOverrideController>& current) {
    engine::RuntimeAnimatorController* playing = animator.runtimeAnimatorController();
    if (current && playing == current.Get()) return current;
    if (current) Destroy(current);
    Ref<engine::AnimatorOverrideController> made =
        engine::AnimatorOverrideController::Create(playing ? playing->stateMachine() : nullptr);
    animator.SetRuntimeAnimatorController(made.Get());
    return made;
}

}  // namespace game
