#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// a + b held to the int range: balances and progress never wrap to the other sign.
inline int SaturatingSum(int a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace game
