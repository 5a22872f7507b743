#pragma once

#include "platform/core/Fields.h"

namespace game {

// Time and progress of the level being played, saved on pause so a level left by closing the game can be reported.
struct LastCommonLevelSavedProgressInfo {
    int Time = 0;  // whole seconds played
    float Progress = 0;

    // No level is running.
    static const LastCommonLevelSavedProgressInfo Empty;
    static const LastCommonLevelSavedProgressInfo Start;

    void VisitFields(engine::FieldVisitor& v) {
        v("Time", Time);
        v("Progress", Progress);
    }

    friend bool operator==(const LastCommonLevelSavedProgressInfo&, const LastCommonLevelSavedProgressInfo&) = default;
};

inline const LastCommonLevelSavedProgressInfo LastCommonLevelSavedProgressInfo::Empty{-1, -1.0f};
inline const LastCommonLevelSavedProgressInfo LastCommonLevelSavedProgressInfo::Start{0, 0.0f};

}  // namespace game
