#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace game {

// A throttled action: calls with the same Key within LockTime real seconds of an accepted one are refused.
struct MulticallInfo {
    std::string Key;
    float LockTime = 0.05f;

    void VisitFields(engine::FieldVisitor& v) {
        v("Key", Key);
        v("LockTime", LockTime);
    }

    static const MulticallInfo Default;
    static const MulticallInfo CoinsFinishFlyIteraction;
};

inline const MulticallInfo MulticallInfo::Default{"", 0.05f};
inline const MulticallInfo MulticallInfo::CoinsFinishFlyIteraction{"coins_finish_fly_iteraction", 0.05f};

}  // namespace game
