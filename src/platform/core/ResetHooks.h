#pragma once

#include <functional>

namespace engine {

// Everything static (singleton holders, tables, cached assets, SDK flags) registers here, so engine::Reset() can
// return the process to a fresh state between tests.
class ResetHooks {
public:
    static void Add(std::function<void()> hook);
    static void RunAll();
};

}  // namespace engine
