#pragma once

#include "framework/Prelude.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace game {

// Put on an animator state to hear its enter and exit: a screen's animated hide ends at the first exit.
class StateMachineCustomBehaviour : public engine::StateMachineBehaviour {
    ENGINE_TYPE(StateMachineCustomBehaviour, engine::StateMachineBehaviour)

public:
    Event<> OnStateExitEvent;
    Event<const engine::AnimatorStateInfo&> OnStateEnterEvent;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace game
