/*
 * Asks for the current level every frame, so the turn follows a level change; without a rig the
 * rotation stays.
 */
#include "gameplay/camera/LookAtLevelCamera.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

void LookAtLevelCamera::Update() {
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    if (Ref<CameraController> rig = level ? level->CameraController() : nullptr) transform().LookAt(rig->transform());
}

}  // namespace game
