#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace game {

// The analytics record of one level. Saved as it stands, so the field names are the saved form. A text that was
// never set is empty: the game makes no difference between an absent (null) text and an empty one.
struct CurrentLevelAnalyticsInfo {
    int LevelNumber = 0;
    std::string LevelName;
    int LevelCount = 0;
    std::string LevelDiff;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string LevelType;
    std::string LevelGameMode;
    float Progress = 0;
    bool IsWin = false;
    int PlayTime = 0;
    std::string Result;

    void VisitFields(engine::FieldVisitor& v) {
        v("LevelNumber", LevelNumber);
        v("LevelName", LevelName);
        v("LevelCount", LevelCount);
        v("LevelDiff", LevelDiff);
        v("LevelLoop", LevelLoop);
        v("LevelRandom", LevelRandom);
        v("LevelType", LevelType);
        v("LevelGameMode", LevelGameMode);
        v("Progress", Progress);
        v("IsWin", IsWin);
        v("PlayTime", PlayTime);
        v("Result", Result);
    }

    friend bool operator==(const CurrentLevelAnalyticsInfo&, const CurrentLevelAnalyticsInfo&) = default;
};

}  // namespace game
