#pragma once

#include "framework/Prelude.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/tween/Tween.h"

namespace game {

// On an upper-body state: its layer fades out while the state plays and back in once it is left, over the blend
// time of game time. A new blend replaces the running one.
class UpperBodyLayerStateMachine : public engine::StateMachineBehaviour {
    ENGINE_TYPE(UpperBodyLayerStateMachine, engine::StateMachineBehaviour)

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnDestroy() override;

    void VisitFields(FieldVisitor& v) override;

    float _blendTime = 0.25f;

private:
    void Blend(engine::Animator& animator, int layerIndex, float weight);

    engine::Tween _blendTween;
};

}  // namespace game
