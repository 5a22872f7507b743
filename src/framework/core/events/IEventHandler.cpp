/*
 * Clears a dying handler's subscriptions, without creating the manager just for that.
 */
#include "framework/core/events/IEventHandler.h"

#include "framework/core/events/EventsManager.h"

namespace game {

IEventHandler::~IEventHandler() {
    if (EventsManager::HasInstance()) EventsManager::Instance().Forget(this);
}

}  // namespace game
