/*
 * Relays the exit of an animator state to the shared EventsManager, so listeners need the key but
 * no reference to the animator.
 */
#include "gameplay/characters/animation/StateAnimatorListener.h"

#include "framework/core/events/EventsManager.h"

namespace game {

void StateAnimatorListener::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    EventsManager::Instance().Send(exitKey);
}

void StateAnimatorListener::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("exitKey", exitKey);
}

}  // namespace game
