/*
 * Translates a clip event's key into a sound name and plays it through the sound manager; unlisted
 * keys stay silent.
 */
#include "gameplay/characters/animation/AnimationSoundsEventHandler.h"

#include "framework/sound/SoundManager.h"

namespace game {

void AnimationSoundsEventHandler::EventHandled(const std::string& eventKey) {
    if (const EventInfo* info = FirstWithKey(_eventInfos, eventKey)) SoundManager::Instance()->PlaySfx(info->Sound);
}

void AnimationSoundsEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_eventInfos", _eventInfos);
}

}  // namespace game
