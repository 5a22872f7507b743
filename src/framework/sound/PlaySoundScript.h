#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace game {

// Plays an effect each time its animator enters the state it sits on.
class PlaySoundScript : public engine::StateMachineBehaviour {
    ENGINE_TYPE(PlaySoundScript, engine::StateMachineBehaviour)

public:
    PlaySoundScript() = default;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void VisitFields(FieldVisitor& v) override;

    std::string _sound;
};

}  // namespace game
