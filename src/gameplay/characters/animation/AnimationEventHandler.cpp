/*
 * Filters clip events through the lock before they reach the EventHandled override of a derived
 * receiver.
 */
#include "gameplay/characters/animation/AnimationEventHandler.h"

namespace game {

void AnimationEventHandler::OnEvent(const std::string& eventKey) {
    if (!IsLocked) EventHandled(eventKey);
}

// Does nothing by default, so a plain receiver swallows its events.
void AnimationEventHandler::EventHandled(const std::string&) {}

void AnimationEventHandler::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    OnEvent(animationEvent.functionName);
}

void AnimationEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("IsLocked", IsLocked);
}

}  // namespace game
