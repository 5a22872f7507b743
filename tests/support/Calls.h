#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test {

// What the probe components of a test did, in order, as "<object>.<callback>"; fixtures clear it before each test.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The calls recorded since the last take.
inline std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls = std::move(Calls());
    Calls().clear();
    return calls;
}

}  // namespace test
