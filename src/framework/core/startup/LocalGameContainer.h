#pragma once

#include "framework/core/startup/GameContainer.h"

namespace game {

// The game's container: everything comes from the level flow's current level. Carried by the scene object named
// "GameContainer", so GameContainer::Instance() finds it.
class LocalGameContainer : public GameContainer {
    ENGINE_TYPE(LocalGameContainer, GameContainer)

public:
    Ref<Transform> DefaultSpawnObjectsRoot() override;
    // The transform of the current level's player.
    Ref<Transform> PlayableGameCenterPoint() override;
    Ref<game::CameraController> CameraController() override;
    // The level flow's record, always (a default record while the flow is not there).
    game::CurrentLevelAnalyticsInfo CurrentLevelAnalyticsInfo() override;
};

}  // namespace game
