#pragma once

#include "framework/Prelude.h"
#include "framework/core/events/IEventHandler.h"

namespace game {

// A component that content can subscribe to the event hub.
class EventHandlerBase : public Behaviour, public IEventHandler {
    ENGINE_TYPE(EventHandlerBase, Behaviour)

public:
    void OnEvent(std::string_view eventKey, const Params& pars) override = 0;
};

}  // namespace game
