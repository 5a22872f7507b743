#pragma once

#include <any>
#include <string_view>
#include <vector>

namespace game {

// Receives the events of the keys it subscribed to on the EventsManager.
class IEventHandler {
public:
    using Params = std::vector<std::any>;

    IEventHandler() = default;
    // A copy is a new handler with no subscriptions of its own.
    IEventHandler(const IEventHandler&) {}
    IEventHandler& operator=(const IEventHandler&) { return *this; }
    // Drops this handler's subscriptions, so the hub never calls a handler that is gone.
    virtual ~IEventHandler();

    virtual void OnEvent(std::string_view eventKey, const Params& pars) = 0;
};

}  // namespace game
