#pragma once

#include "framework/core/events/IEventHandler.h"

namespace game {

// One subscription of a key. Shared by the hub's list and the copy a send walks, so a send can tell its own
// entries apart from identical ones made later.
class EventHandlerInfo {
public:
    EventHandlerInfo(IEventHandler* handler, bool shouldAutoUnsubscribe)
        : Handler(handler), ShouldAutoUnsubscribe(shouldAutoUnsubscribe) {}

    // Null once the handler has been destroyed.
    IEventHandler* Handler;
    bool ShouldAutoUnsubscribe;
};

}  // namespace game
