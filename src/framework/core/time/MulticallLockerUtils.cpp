/*
 * Forwards a static call to the singleton manager, which holds the lock state.
 */
#include "framework/core/time/MulticallLockerUtils.h"

#include "framework/core/time/MulticallLockerManager.h"

namespace game {

bool MulticallLockerUtils::TryPlay(const MulticallInfo& info) {
    return MulticallLockerManager::Instance().TryPlay(info);
}

}  // namespace game
