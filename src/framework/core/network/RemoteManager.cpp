/*
 * Answers from the texts already downloaded, from a new download, or with an empty text when
 * offline. requestUris holds the callers waiting on a running download; when it ends, the uri
 * moves to downloadedUris.
 */
#include "framework/core/network/RemoteManager.h"

#include <memory>
#include <utility>

#include "framework/core/delays/DelayManager.h"
#include "platform/net/WebRequest.h"

namespace game {

void RemoteManager::GetRemoteInfo(const std::string& uri, Callback callback) {
    if (auto it = downloadedUris.find(uri); it != downloadedUris.end()) {
        if (callback) callback(it->second);
        return;
    }
    if (engine::Engine::Instance().device().internetReachability == engine::NetworkReachability::NotReachable) {
        Debug::Log("RemoteManager: offline, " + uri + " answers empty");
        if (callback) callback(std::string());
        return;
    }
    std::vector<Callback>& waiting = requestUris[uri];
    waiting.push_back(std::move(callback));
    // Only the first waiter starts a download; a second caller for the same uri makes the size 2
    // and just waits.
    if (waiting.size() == 1) DelayManager::Instance()->ExecuteRoutine(Download(uri));
}

// Static, with uri by value: the routine holds its own string and no manager across the wait, then
// looks the manager up again and drops the result if it is gone.
engine::Routine RemoteManager::Download(std::string uri) {
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(uri);
    co_await engine::WaitForAsync(request);
    if (Ref<RemoteManager> manager = Instance()) manager->Downloaded(uri, *request);
}

void RemoteManager::Downloaded(const std::string& uri, const engine::WebRequest& request) {
    if (!request.succeeded())
        Debug::LogWarning("RemoteManager: download of " + uri + " failed (" + request.error() +
                          "); it answers empty for this run");
    const std::string text = request.text();
    // Stored before the callbacks run, and the waiters moved out, so a callback that asks for this
    // uri again is answered at once and cannot change the list being walked.
    downloadedUris[uri] = text;
    std::vector<Callback> waiting = std::move(requestUris[uri]);
    requestUris.erase(uri);
    // One waiter that throws does not keep the text from the others.
    for (const Callback& callback : waiting) {
        if (!callback) continue;
        try {
            callback(text);
        } catch (...) {
            Debug::LogException(std::current_exception(), "RemoteManager " + uri);
        }
    }
}

}  // namespace game
