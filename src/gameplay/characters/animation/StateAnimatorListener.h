#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace game {

// On a state: leaving it sends `exitKey` on the event hub, with no parameters.
class StateAnimatorListener : public engine::StateMachineBehaviour {
    ENGINE_TYPE(StateAnimatorListener, engine::StateMachineBehaviour)

public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void VisitFields(FieldVisitor& v) override;

    std::string exitKey;
};

}  // namespace game
