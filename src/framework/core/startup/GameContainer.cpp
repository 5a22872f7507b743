/*
 * Answers questions about the running level by asking the common-level manager afresh on each
 * call, so no level is cached here. Initialize also gives the game states their way to the camera
 * rig and records whether the device is weak.
 */
#include "framework/core/startup/GameContainer.h"

#include "framework/core/states/GameStateSeams.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/commonlevels/CommonLevelsManager.h"

namespace game {

Ref<engine::Camera> GameContainer::MainCamera() {
    // Goes through the virtual getter, so a subclass that overrides only CameraController changes
    // the main camera too.
    Ref<game::CameraController> controller = CameraController();
    return controller ? controller->CurrentCamera() : nullptr;
}

Ref<Transform> GameContainer::DefaultSpawnObjectsRoot() {
    Ref<CommonLevel> level = CommonLevelsManager::ExistingCurrentLevel();
    return level ? level->SpawnObjectsRoot() : nullptr;
}

Ref<Transform> GameContainer::PlayableGameCenterPoint() {
    Ref<CommonLevel> level = CommonLevelsManager::ExistingCurrentLevel();
    return level ? level->PlayableGameCenterPoint() : nullptr;
}

Ref<game::CameraController> GameContainer::CameraController() {
    Ref<CommonLevel> level = CommonLevelsManager::ExistingCurrentLevel();
    return level ? level->CameraController() : nullptr;
}

game::CurrentLevelAnalyticsInfo GameContainer::CurrentLevelAnalyticsInfo() {
    if (CommonLevelsManager::ExistingCurrentLevel()) return CommonLevelsManager::Instance()->CurrentLevelAnalytics();
    return StatisticsManager::Instance().LastLevelAnalyticsInfo();
}

void GameContainer::Initialize() {
    SingletonComponent::Initialize();
    // The game states reach the rig of this moment: the current level's, which changes with every level.
    GameStateSeams::cameraRig = []() -> IGameStateCameraRig* {
        // The container is looked up on each call instead of being captured, so the stored
        // function keeps no container alive, and the virtual getter below picks the subclass's
        // rig.
        Ref<GameContainer> container = Instance();
        Ref<game::CameraController> rig = container ? container->CameraController() : nullptr;
        return rig ? rig.Get() : nullptr;
    };
    // Asking for the tier also makes the storage compute it if that has not happened yet.
    if (Ref<DeviceSpecificSettingsStorage> tiers = DeviceSpecificSettings())
        SetIsWeakDevice(tiers->CurrentDeviceSpecific().ShouldConsiderWeak);
}

void GameContainer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_textsSettings", _textsSettings);
    v("_deviceSpecificSettings", _deviceSpecificSettings);
}

}  // namespace game
