#pragma once

#include <memory>

#include "gameplay/commonlevels/CommonLevelTypes.h"

namespace game {

struct CommonLevelInfo;
struct CommonLocationInfo;

// A request to the common-level manager. Entries point into the catalogue; a missing location means the current
// one, a missing level that location's current level (the manager fills both in).
struct CommonCreateLevelInfo {
    CommonLocationInfo* LocationInfo = nullptr;
    CommonLevelInfo* LevelInfo = nullptr;
    CommonLevelCreateConfig Config = CommonLevelCreateConfig::All;

    static std::shared_ptr<CommonCreateLevelInfo> Default() { return std::make_shared<CommonCreateLevelInfo>(); }
};

using CommonCreateLevelInfoPtr = std::shared_ptr<CommonCreateLevelInfo>;

}  // namespace game
