/*
 * Keeps the addresses in one list, made at first use together with the hook that empties it, so
 * opened() shows later calls too.
 */
#include "platform/os/UrlOpener.h"

#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    static const bool registered = (ResetHooks::Add([] { opened.clear(); }), true);
    (void)registered;
    return opened;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    Opened().push_back(url);
}

const std::vector<std::string>& UrlOpener::opened() {
    return Opened();
}

}  // namespace engine
