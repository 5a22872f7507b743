/*
 * Overrides the container's getters to read from the level flow, each going through a null check,
 * so they can be called before any level exists.
 */
#include "framework/core/startup/LocalGameContainer.h"

#include "gameplay/levels/LevelsManager.h"

namespace game {

namespace {

// Read without making the level flow: before it exists there is no level.
Ref<LevelBase> CurrentLevel() {
    // The short circuit keeps Instance() from running while HasInstance is false; the second test
    // covers an instance reference that is empty.
    return LevelsManager::HasInstance() && LevelsManager::Instance() ? LevelsManager::Instance()->CurrentLevel()
                                                                     : nullptr;
}

}  // namespace

Ref<Transform> LocalGameContainer::DefaultSpawnObjectsRoot() {
    Ref<LevelBase> level = CurrentLevel();
    return level ? level->SpawnObjectsRoot() : nullptr;
}

Ref<Transform> LocalGameContainer::PlayableGameCenterPoint() {
    Ref<LevelBase> level = CurrentLevel();
    Ref<Player> player = level ? level->Player() : nullptr;
    // A level that has no player yet answers none, just like a missing level.
    return player ? Ref<Transform>(&player->transform()) : nullptr;
}

Ref<game::CameraController> LocalGameContainer::CameraController() {
    Ref<LevelBase> level = CurrentLevel();
    return level ? level->CameraController() : nullptr;
}

game::CurrentLevelAnalyticsInfo LocalGameContainer::CurrentLevelAnalyticsInfo() {
    // Unlike the base getter, this one does not fall back to the saved last record.
    return LevelsManager::HasInstance() && LevelsManager::Instance() ? LevelsManager::Instance()->CurrentLevelAnalytics()
                                                                     : game::CurrentLevelAnalyticsInfo{};
}

}  // namespace game
