#include "gameplay/characters/animation/AnimationSoundsEventHandler.h"

#include "framework/sound/SoundManager.h"

namespace game {

void AnimationSoundsEventHandler::EventHandled(const std::string& eventKey) {
    for (const EventInfo& info : _eventInfos) {
        if (info.Key != eventKey) continue;
        SoundManager::Instance()->PlaySfx(info.Sound);
        return;
    }
}

void AnimationSoundsEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_eventInfos", _eventInfos);
}

}  // namespace game
