/*
 * Splits the player's animation between two animators: run speed goes to the weapon's, the kill
 * trigger to the body's. Either call does nothing while its animator is missing. Parameter names
 * are hashed once, so calls pass an integer.
 */
#include "gameplay/characters/animation/PlayerAnimatorController.h"

namespace game {

namespace {
const int ForwardParameter = engine::Animator::StringToHash("Forward");
const int KillParameter = engine::Animator::StringToHash("Kill");
}  // namespace

void PlayerAnimatorController::SetForward(float forward) {
    if (_weaponAnimator) _weaponAnimator->SetFloat(ForwardParameter, forward);
}

void PlayerAnimatorController::Kill() {
    if (_animator) _animator->SetTrigger(KillParameter);
}

void PlayerAnimatorController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_weaponAnimator", _weaponAnimator);
}

}  // namespace game
