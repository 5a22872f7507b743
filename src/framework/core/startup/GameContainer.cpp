#include "framework/core/startup/GameContainer.h"

#include "framework/core/states/GameStateSeams.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/camera/CameraController.h"

namespace game {

Ref<engine::Camera> GameContainer::MainCamera() {
    Ref<game::CameraController> controller = CameraController();
    return controller ? controller->CurrentCamera() : nullptr;
}

Ref<Transform> GameContainer::DefaultSpawnObjectsRoot() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.CommonLevelsManagerSpawnObjectsRoot ? seams.CommonLevelsManagerSpawnObjectsRoot() : nullptr;
}

Ref<Transform> GameContainer::PlayableGameCenterPoint() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.CommonLevelsManagerPlayableGameCenterPoint ? seams.CommonLevelsManagerPlayableGameCenterPoint()
                                                            : nullptr;
}

Ref<game::CameraController> GameContainer::CameraController() {
    const StartupSeams& seams = StartupSeams::Instance();
    return seams.CommonLevelsManagerCameraController ? seams.CommonLevelsManagerCameraController() : nullptr;
}

game::CurrentLevelAnalyticsInfo GameContainer::CurrentLevelAnalyticsInfo() {
    const StartupSeams& seams = StartupSeams::Instance();
    if (seams.CommonLevelsManagerCurrentLevelAnalyticsInfo) {
        if (auto current = seams.CommonLevelsManagerCurrentLevelAnalyticsInfo()) return *current;
    }
    return StatisticsManager::Instance().LastLevelAnalyticsInfo();
}

void GameContainer::Initialize() {
    SingletonComponent::Initialize();
    // The game states reach the rig of this moment: the current level's, which changes with every level.
    GameStateSeams::cameraRig = []() -> IGameStateCameraRig* {
        Ref<GameContainer> container = Instance();
        Ref<game::CameraController> rig = container ? container->CameraController() : nullptr;
        return rig ? rig.Get() : nullptr;
    };
    if (Ref<DeviceSpecificSettingsStorage> tiers = DeviceSpecificSettings())
        SetIsWeakDevice(tiers->CurrentDeviceSpecific().ShouldConsiderWeak);
}

void GameContainer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_textsSettings", _textsSettings);
    v("_deviceSpecificSettings", _deviceSpecificSettings);
}

}  // namespace game
