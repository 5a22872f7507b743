#pragma once

#include <map>
#include <string>

#include "framework/core/singletons/Singleton.h"
#include "framework/core/time/MulticallInfo.h"
#include "platform/routines/Routine.h"

namespace game {

// Refuses a repeated action with the same key for a short real time, so that many coins or pieces arriving together
// play their sound or effect once. Locks expire in real time, so they also expire while the game is frozen.
class MulticallLockerManager : public Singleton<MulticallLockerManager> {
public:
    // True: go ahead. An empty key, or a lock time of about 0 or less (or NaN), always goes ahead and locks nothing.
    bool TryPlay(const MulticallInfo& info);
    bool IsLocked(const std::string& key);

private:
    std::map<std::string, engine::RoutineHandle> _currentRunLockers;
};

}  // namespace game
