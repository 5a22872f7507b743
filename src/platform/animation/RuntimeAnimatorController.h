#pragma once

#include "platform/core/DataAsset.h"

namespace engine {

class AnimationClip;
class AnimatorController;

// What an animator plays: a controller, or an override of one that swaps some of its clips.
class RuntimeAnimatorController : public DataAsset {
    ENGINE_TYPE(RuntimeAnimatorController, DataAsset)

public:
    // The state machine underneath; null when there is none.
    virtual AnimatorController* stateMachine() const = 0;
    // The clip a state of the state machine plays in place of `original`.
    virtual AnimationClip* ResolveClip(AnimationClip* original) const { return original; }

protected:
    RuntimeAnimatorController() = default;
};

}  // namespace engine
