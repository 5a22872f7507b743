#include "platform/core/ResetHooks.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void ResetHooks::Add(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void ResetHooks::RunAll() {
    // Index loop: a hook may register another (a holder created while resetting).
    auto& hooks = Hooks();
    for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

}  // namespace engine
