#pragma once

#include <string>
#include <vector>

namespace engine {

// Hands an address to the device, which opens it in the app that takes it (a browser, the store). Headless nothing
// opens: every address is recorded, in order, for tests and the runner to read; reset with the engine.
class UrlOpener {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& opened();
};

}  // namespace engine
