/*
 * Picks a random variant each time its animator state is entered, by writing an integer parameter
 * that transitions can test.
 */
#include "gameplay/characters/animation/RandomAnimationState.h"

#include "platform/animation/Animator.h"

namespace game {

int RandomAnimationState::RandomIdParameter() {
    static const int id = engine::Animator::StringToHash("RandomId");
    return id;
}

void RandomAnimationState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The upper bound is exclusive: with a count of 4 the draw is 0, 1, 2 or 3.
    animator.SetInteger(RandomIdParameter(), RandomSource().Range(0, _countAnimations));
}

void RandomAnimationState::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_countAnimations", _countAnimations);
}

}  // namespace game
