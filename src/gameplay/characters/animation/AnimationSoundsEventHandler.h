#pragma once

#include <vector>

#include "gameplay/characters/animation/AnimationEventHandler.h"

namespace game {

// Plays the sound effect of the first entry whose key is the event's.
class AnimationSoundsEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationSoundsEventHandler, AnimationEventHandler)

public:
    struct EventInfo {
        std::string Key;
        std::string Sound;
        void VisitFields(FieldVisitor& v) {
            v("Key", Key);
            v("Sound", Sound);
        }
    };

    void EventHandled(const std::string& eventKey) override;
    void VisitFields(FieldVisitor& v) override;

    std::vector<EventInfo> _eventInfos;
};

}  // namespace game
