/*
 * Passes an animator state's enter and exit on as events, after the base class has handled them.
 * Listeners get the state info on enter and nothing on exit.
 */
#include "framework/ui/screens/StateMachineCustomBehaviour.h"

namespace game {

void StateMachineCustomBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                               int layerIndex) {
    Super::OnStateEnter(animator, stateInfo, layerIndex);
    OnStateEnterEvent.Invoke(stateInfo);
}

void StateMachineCustomBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                              int layerIndex) {
    Super::OnStateExit(animator, stateInfo, layerIndex);
    OnStateExitEvent.Invoke();
}

}  // namespace game
