#pragma once

#include "platform/core/DataAsset.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Script on a controller's state. Each animator works with its own copies of the behaviours its controller lists
// (Animator::GetBehaviours), made when the controller is bound and destroyed with the animator or when the
// controller is replaced; OnDestroy comes just before.
class StateMachineBehaviour : public DataAsset {
    ENGINE_TYPE(StateMachineBehaviour, DataAsset)

public:
    // The layer of the state this copy sits on.
    int layerIndex() const { return layerIndex_; }

    // Called in the animator's update: enter on the first update of a transition into the state (or of the state
    // itself after a start or a Play), exit on the last update of a transition out of it.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnDestroy() {}

protected:
    StateMachineBehaviour() = default;

private:
    friend class Animator;
    int layerIndex_ = 0;
};

}  // namespace engine
