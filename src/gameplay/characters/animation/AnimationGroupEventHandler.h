#pragma once

#include <vector>

#include "gameplay/characters/animation/AnimationEventHandler.h"

namespace game {

// Passes every key on to its receivers' OnEvent, in order; each applies its own lock. The receivers usually sit on
// other objects, so the animator reaches them only through the group.
class AnimationGroupEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(AnimationGroupEventHandler, AnimationEventHandler)

public:
    void EventHandled(const std::string& eventKey) override;
    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<AnimationEventHandler>> _handlers;
};

}  // namespace game
