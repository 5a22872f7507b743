#include "framework/core/time/MulticallLockerManager.h"

#include <cmath>

#include "framework/core/delays/DelayManager.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/routines/RoutineScheduler.h"

namespace game {

bool MulticallLockerManager::IsLocked(const std::string& key) {
    auto found = _currentRunLockers.find(key);
    if (found == _currentRunLockers.end()) return false;
    // A release that can no longer run (its routine was stopped with the delay service) must not lock for ever.
    if (engine::Engine::Instance().routines().IsRunning(found->second)) return true;
    _currentRunLockers.erase(found);
    return false;
}

bool MulticallLockerManager::TryPlay(const MulticallInfo& info) {
    if (IsLocked(info.Key)) return false;
    if (info.Key.empty() || std::isnan(info.LockTime) || info.LockTime < 0 ||
        engine::Mathf::Approximately(info.LockTime, 0))
        return true;
    engine::RoutineHandle release = DelayManager::Instance()->ExecuteInTimeUnscaled(
        info.LockTime, [key = info.Key] { MulticallLockerManager::Instance()._currentRunLockers.erase(key); });
    if (release) _currentRunLockers[info.Key] = release;
    return true;
}

}  // namespace game
