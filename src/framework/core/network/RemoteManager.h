#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "platform/routines/Routine.h"

namespace engine {
class WebRequest;
}

namespace game {

// Downloads the text behind an address once per run and hands it to every caller that asks for it. Offline, the
// caller gets "" at once and nothing is remembered. A download that fails (refused address, transport error,
// time-out, an answer over the size cap or outside 2xx) counts as the empty text, never as the error's body, and is
// remembered for the run like any other answer.
class RemoteManager : public SingletonComponent<RemoteManager> {
    ENGINE_TYPE(RemoteManager, SingletonComponent<RemoteManager>)

public:
    using Callback = std::function<void(const std::string& text)>;

    // Calls back at once when the text is known or the device is offline, else when the download ends, in the
    // order the callers asked. An empty callback is skipped.
    void GetRemoteInfo(const std::string& uri, Callback callback);

    std::map<std::string, std::string> downloadedUris;
    std::map<std::string, std::vector<Callback>> requestUris;

private:
    static engine::Routine Download(std::string uri);
    void Downloaded(const std::string& uri, const engine::WebRequest& request);
};

}  // namespace game
