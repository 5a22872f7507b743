#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "platform/sdk/AnalyticsParameters.h"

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

    // The eight level parameters the level and ad events share, in their order.
    void AppendLevelParameters(engine::AnalyticsParameters& parameters) const {
        parameters.Set("level_number", LevelNumber);
        parameters.Set("level_name", LevelName);
        parameters.Set("level_count", LevelCount);
        parameters.Set("level_diff", LevelDiff);
        parameters.Set("level_loop", LevelLoop);
        parameters.Set("level_random", LevelRandom);
        parameters.Set("level_type", LevelType);
        parameters.Set("game_mode", LevelGameMode);
    }
    // The eleven parameters of "level_finish": the level parameters, then progress, time and result.
    void AppendFinishParameters(engine::AnalyticsParameters& parameters) const;

    // Progress 0..1 as the "progress" parameter: percent, rounded half away from zero, with group separators.
    static std::string ProgressText(float progress);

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
