#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventHandlerInfo.h"
#include "framework/core/events/IEventHandler.h"
#include "framework/core/singletons/Singleton.h"

namespace game {

// Routes events from senders that know only a key to the handlers subscribed to it, in subscription order.
class EventsManager : public Singleton<EventsManager> {
public:
    // The same handler may be subscribed several times; each subscription is called.
    void Subscribe(std::string_view key, IEventHandler* eventHandler, bool shouldAutoUnsubscribe = false);
    // Removes the first subscription of the key whose handler is this very object.
    void Unsubscribe(std::string_view key, IEventHandler* eventHandler);
    // Calls the subscriptions present when the send begins. An auto-unsubscribe subscription is removed once this
    // send has delivered to it. A handler's exception ends the send and reaches the caller.
    void Send(std::string_view key, const IEventHandler::Params& pars = {});

    // Every subscription of a handler that is being destroyed goes, also from a send in progress.
    void Forget(const IEventHandler* eventHandler);

private:
    using Subscriptions = std::vector<std::shared_ptr<EventHandlerInfo>>;
    std::map<std::string, Subscriptions, std::less<>> _handlersDictionary;
};

}  // namespace game
