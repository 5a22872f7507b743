#include "platform/animation/StateMachineBehaviour.h"

namespace engine {

// Empty here; subclasses override what they need.
void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

}  // namespace engine
