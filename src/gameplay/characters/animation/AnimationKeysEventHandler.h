#pragma once

#include <vector>

#include "gameplay/characters/animation/AnimationEventHandler.h"

namespace game {

// Sends the event-hub key of the first entry whose key is the event's, with no parameters.
class AnimationKeysEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationKeysEventHandler, AnimationEventHandler)

public:
    struct EventInfo {
        std::string Key;
        std::string EventKey;
        void VisitFields(FieldVisitor& v) {
            v("Key", Key);
            v("EventKey", EventKey);
        }
    };

    void EventHandled(const std::string& eventKey) override;
    void VisitFields(FieldVisitor& v) override;

    std::vector<EventInfo> _infos;
};

}  // namespace game
