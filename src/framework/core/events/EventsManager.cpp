/*
 * Keeps a list of subscriptions per key and walks a copy of it when an event is sent, so handlers
 * may subscribe, unsubscribe or be destroyed while the send runs. The list and the copy share the
 * same EventHandlerInfo objects: Forget clears Handler in them, and a running send then skips that
 * entry. Unsubscribe only takes an entry off the list, so a send that already copied it still
 * calls it.
 */
#include "framework/core/events/EventsManager.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace game {

void EventsManager::Subscribe(std::string_view key, IEventHandler* eventHandler, bool shouldAutoUnsubscribe) {
    if (!eventHandler) {
        engine::Debug::LogWarning("EventsManager: null handler for key \"" + std::string(key) + "\" ignored");
        return;
    }
    auto it = _handlersDictionary.find(key);
    // A key's list stays in the map once made, even when its last subscription goes.
    if (it == _handlersDictionary.end()) it = _handlersDictionary.emplace(std::string(key), Subscriptions{}).first;
    it->second.push_back(std::make_shared<EventHandlerInfo>(eventHandler, shouldAutoUnsubscribe));
}

void EventsManager::Unsubscribe(std::string_view key, IEventHandler* eventHandler) {
    auto it = _handlersDictionary.find(key);
    if (it == _handlersDictionary.end() || !eventHandler) return;
    Subscriptions& list = it->second;
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& info) { return info->Handler == eventHandler; });
    if (found != list.end()) list.erase(found);
}

void EventsManager::Send(std::string_view key, const IEventHandler::Params& pars) {
    auto it = _handlersDictionary.find(key);
    if (it == _handlersDictionary.end()) return;

    // The key may live in an object that a handler destroys.
    const std::string eventKey(key);
    // The copy also owns the entries, so the raw pointers in delivered stay valid, and no new
    // entry can reuse their addresses, even if a handler drops its own subscription.
    const Subscriptions copy = it->second;
    std::vector<const EventHandlerInfo*> delivered;
    for (const auto& info : copy) {
        if (!info->Handler) continue;
        info->Handler->OnEvent(eventKey, pars);
        if (info->ShouldAutoUnsubscribe) delivered.push_back(info.get());
    }
    if (delivered.empty()) return;

    // Only the entries this send delivered to: a plain subscription of the same handler stays, and a one-shot
    // subscription made during the send waits for its own event.
    auto live = _handlersDictionary.find(eventKey);
    if (live == _handlersDictionary.end()) return;
    std::erase_if(live->second, [&](const auto& info) {
        return std::find(delivered.begin(), delivered.end(), info.get()) != delivered.end();
    });
}

void EventsManager::Forget(const IEventHandler* eventHandler) {
    for (auto& [key, list] : _handlersDictionary) {
        std::erase_if(list, [&](const auto& info) {
            if (info->Handler != eventHandler) return false;
            info->Handler = nullptr;
            return true;
        });
    }
}

}  // namespace game
