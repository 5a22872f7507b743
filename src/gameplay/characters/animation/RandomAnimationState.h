#pragma once

#include "framework/Prelude.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace game {

// On a state: entering it draws "RandomId" uniformly from 0 to the count of animations − 1.
class RandomAnimationState : public engine::StateMachineBehaviour {
    ENGINE_TYPE(RandomAnimationState, engine::StateMachineBehaviour)

public:
    static int RandomIdParameter();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void VisitFields(FieldVisitor& v) override;

    int _countAnimations = 0;
};

}  // namespace game
