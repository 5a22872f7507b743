#include "gameplay/camera/LookAtLevelCamera.h"

#include "framework/core/startup/StartupSeams.h"
#include "gameplay/camera/CameraController.h"

namespace game {

void LookAtLevelCamera::Update() {
    const StartupSeams& seams = StartupSeams::Instance();
    if (!seams.LevelsManagerCurrentLevelCameraController) return;
    if (Ref<CameraController> rig = seams.LevelsManagerCurrentLevelCameraController())
        transform().LookAt(rig->transform());
}

}  // namespace game
