#pragma once

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/startup/MultiPlatformDeviceSpecificSettingsStorage.h"
#include "framework/core/startup/TextsSettings.h"
#include "framework/core/statistics/CurrentLevelAnalyticsInfo.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController;

// The scene-level facade through which the framework and the meta game reach the running level without knowing
// which level manager owns it. This base answers from the common-level framework; LocalGameContainer answers from
// the game's own level flow. Every getter answers none while there is no level (or no such framework).
class GameContainer : public SingletonComponent<GameContainer> {
    ENGINE_TYPE(GameContainer, SingletonComponent<GameContainer>)

public:
    // The current camera of the camera rig below.
    virtual Ref<engine::Camera> MainCamera();
    virtual Ref<Transform> DefaultSpawnObjectsRoot();
    virtual Ref<Transform> PlayableGameCenterPoint();
    virtual Ref<game::CameraController> CameraController();
    // The common-level manager's current record while it has a current level, else the saved last record.
    virtual game::CurrentLevelAnalyticsInfo CurrentLevelAnalyticsInfo();

    Ref<game::TextsSettings> TextsSettings() const { return _textsSettings; }
    // The Android value of the device tiers.
    Ref<DeviceSpecificSettingsStorage> DeviceSpecificSettings() const { return _deviceSpecificSettings.Value(); }
    // False until Initialize; then the device tier's ShouldConsiderWeak when tiers are set.
    bool IsWeakDevice() const { return _isWeakDevice; }

    void Initialize() override;
    void VisitFields(FieldVisitor& v) override;

    Ref<game::TextsSettings> _textsSettings;
    MultiPlatformDeviceSpecificSettingsStorage _deviceSpecificSettings;

private:
    void SetIsWeakDevice(bool value) { _isWeakDevice = value; }

    bool _isWeakDevice = false;
};

}  // namespace game
