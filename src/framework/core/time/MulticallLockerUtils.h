#pragma once

#include "framework/core/time/MulticallInfo.h"

namespace game {

// The throttle's entry point for its users.
class MulticallLockerUtils {
public:
    // True means go ahead; see MulticallLockerManager::TryPlay.
    static bool TryPlay(const MulticallInfo& info);
};

}  // namespace game
