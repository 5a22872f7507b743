#include "framework/core/startup/GameContainer.h"

#include "framework/core/statistics/StatisticsManager.h"

namespace game {

Ref<engine::Camera> GameContainer::MainCamera() {
    Ref<game::CameraController> controller = CameraController();
    const StartupSeams& seams = StartupSeams::Instance();
    if (!controller || !seams.CameraControllerCurrentCamera) return nullptr;
    return seams.CameraControllerCurrentCamera(controller);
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
    if (Ref<DeviceSpecificSettingsStorage> tiers = DeviceSpecificSettings())
        SetIsWeakDevice(tiers->CurrentDeviceSpecific().ShouldConsiderWeak);
}

void GameContainer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_textsSettings", _textsSettings);
    v("_deviceSpecificSettings", _deviceSpecificSettings);
}

}  // namespace game
