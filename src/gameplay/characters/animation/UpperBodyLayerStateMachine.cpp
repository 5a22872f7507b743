/*
 * Fades an animator layer's weight to 0 when its state is entered and to 1 when it is left. Both
 * callbacks go through Blend, which keeps a single tween per behaviour.
 */
#include "gameplay/characters/animation/UpperBodyLayerStateMachine.h"

#include "platform/animation/Animator.h"
#include "platform/tween/TweenManager.h"

namespace game {

void UpperBodyLayerStateMachine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                              int layerIndex) {
    Blend(animator, layerIndex, 0);
}

void UpperBodyLayerStateMachine::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                             int layerIndex) {
    Blend(animator, layerIndex, 1);
}

void UpperBodyLayerStateMachine::OnDestroy() {
    _blendTween.Kill();
}

void UpperBodyLayerStateMachine::Blend(engine::Animator& animator, int layerIndex, float weight) {
    // Two live tweens would write the same layer weight against each other, so the old one goes
    // first.
    _blendTween.Kill();
    Ref<engine::Animator> target(&animator);
    // The start value is read from the layer, so an interrupted fade carries on without a jump:
    // left at weight 0.4, it rises from 0.4 to 1 over the full blend time.
    _blendTween =
        engine::Tweens()
            .To([target, layerIndex] { return target->GetLayerWeight(layerIndex); },
                [target, layerIndex](float value) { target->SetLayerWeight(layerIndex, value); }, weight, _blendTime)
            .SetTarget(target);
}

void UpperBodyLayerStateMachine::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_blendTime", _blendTime);
}

}  // namespace game
