#pragma once

#include <functional>
#include <optional>

#include "framework/Prelude.h"
#include "framework/core/statistics/CurrentLevelAnalyticsInfo.h"

namespace game {

class CameraController;

// The collaborators of the start-up and of the game container that live in other subsystems. Each member stands
// for the one call it is named after and is filled by the subsystem that owns that call; an empty member is skipped
// (a getter answers none). Cleared by engine::Reset(), so the owners fill them again after a reset.
struct StartupSeams {
    // GameContainer: the common-level manager's current level. The getters answer none (nullopt for the record)
    // while that manager has no current level.
    std::function<Ref<Transform>()> CommonLevelsManagerSpawnObjectsRoot;
    std::function<Ref<Transform>()> CommonLevelsManagerPlayableGameCenterPoint;
    std::function<Ref<CameraController>()> CommonLevelsManagerCameraController;
    std::function<std::optional<CurrentLevelAnalyticsInfo>()> CommonLevelsManagerCurrentLevelAnalyticsInfo;

    static StartupSeams& Instance();
};

}  // namespace game
