#pragma once

#include <string>

namespace game {

// What a level creation does; bits combine.
enum class CommonLevelCreateConfig : int {
    None = 0,
    DestroyOldLevel = 1,
    CreateNewLevel = 2,
    ApplyLocationSkybox = 4,
    ApplyLocationEnvironmentColor = 8,
    ApplyLocationFog = 16,
    InitializeLevel = 32,
    All = -1,
};

inline CommonLevelCreateConfig operator|(CommonLevelCreateConfig a, CommonLevelCreateConfig b) {
    return static_cast<CommonLevelCreateConfig>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(CommonLevelCreateConfig config, CommonLevelCreateConfig flag) {
    return (static_cast<int>(config) & static_cast<int>(flag)) != 0;
}

enum class CommonLevelState : int {
    None = 0,
    Initialized = 1,
    Started = 2,
    Finished = 3,
    Disposed = 4,
};

// The values of a common level's _tutorialType; any other than None makes it a tutorial level.
struct LevelTutorialTypes {
    static constexpr const char* None = "None";
    static constexpr const char* Default = "Default";
    static constexpr const char* EightInput = "EightInput";
    static constexpr const char* TapInput = "TapInput";
};

struct FinishTypes {
    static constexpr const char* Default = "Default";
};

struct CommonLevelFinishInfo {
    bool IsWin = false;
    std::string FinishType = FinishTypes::Default;
};

}  // namespace game
