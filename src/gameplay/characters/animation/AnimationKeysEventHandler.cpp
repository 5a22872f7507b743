/*
 * Bridges clip events to the event hub, so listeners need no reference to the animated object;
 * unlisted keys send nothing.
 */
#include "gameplay/characters/animation/AnimationKeysEventHandler.h"

#include "framework/core/events/EventsManager.h"

namespace game {

void AnimationKeysEventHandler::EventHandled(const std::string& eventKey) {
    if (const EventInfo* info = FirstWithKey(_infos, eventKey)) EventsManager::Instance().Send(info->EventKey);
}

void AnimationKeysEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_infos", _infos);
}

}  // namespace game
