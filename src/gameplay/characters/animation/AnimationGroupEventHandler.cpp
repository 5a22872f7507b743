#include "gameplay/characters/animation/AnimationGroupEventHandler.h"

namespace game {

void AnimationGroupEventHandler::EventHandled(const std::string& eventKey) {
    // A copy: a receiver may change the list.
    const std::vector<Ref<AnimationEventHandler>> handlers = _handlers;
    for (const Ref<AnimationEventHandler>& handler : handlers)
        if (handler) handler->OnEvent(eventKey);
}

void AnimationGroupEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_handlers", _handlers);
}

}  // namespace game
