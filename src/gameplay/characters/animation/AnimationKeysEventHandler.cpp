#include "gameplay/characters/animation/AnimationKeysEventHandler.h"

#include "framework/core/events/EventsManager.h"

namespace game {

void AnimationKeysEventHandler::EventHandled(const std::string& eventKey) {
    for (const EventInfo& info : _infos) {
        if (info.Key != eventKey) continue;
        EventsManager::Instance().Send(info.EventKey);
        return;
    }
}

void AnimationKeysEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_infos", _infos);
}

}  // namespace game
