#pragma once

#include <vector>

#include "framework/core/effects/EffectSpawner.h"
#include "gameplay/characters/animation/AnimationEventHandler.h"

namespace game {

// Spawns the effect of the first entry whose key is the event's.
class AnimationEffectEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationEffectEventHandler, AnimationEventHandler)

public:
    struct EventInfo {
        std::string Key;
        Ref<EffectSpawner> Effect;
        void VisitFields(FieldVisitor& v) {
            v("Key", Key);
            v("Effect", Effect);
        }
    };

    void EventHandled(const std::string& eventKey) override;
    void VisitFields(FieldVisitor& v) override;

    std::vector<EventInfo> _eventInfos;
};

}  // namespace game
