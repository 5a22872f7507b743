#include "framework/core/startup/LocalGameContainer.h"

namespace game {

Ref<Transform> LocalGameContainer::DefaultSpawnObjectsRoot() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.LevelsManagerCurrentLevelSpawnRoot ? seams.LevelsManagerCurrentLevelSpawnRoot() : nullptr;
}

Ref<Transform> LocalGameContainer::PlayableGameCenterPoint() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.LevelsManagerCurrentLevelPlayerTransform ? seams.LevelsManagerCurrentLevelPlayerTransform() : nullptr;
}

Ref<game::CameraController> LocalGameContainer::CameraController() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.LevelsManagerCurrentLevelCameraController ? seams.LevelsManagerCurrentLevelCameraController()
                                                           : nullptr;
}

game::CurrentLevelAnalyticsInfo LocalGameContainer::CurrentLevelAnalyticsInfo() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.LevelsManagerCurrentLevelAnalytics ? seams.LevelsManagerCurrentLevelAnalytics()
                                                    : game::CurrentLevelAnalyticsInfo{};
}

}  // namespace game
