#include "framework/core/states/GameStateSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

std::function<IGameStateCameraRig*()> GameStateSeams::cameraRig;

namespace {
// Whoever filled the seams belongs to the engine that a reset throws away.
const bool registered = (engine::ResetHooks::Add([] {
                             GameStateSeams::cameraRig = nullptr;
                         }),
                         true);
}  // namespace

IGameStateCameraRig* GameStateSeams::CameraRig() {
    (void)registered;
    return cameraRig ? cameraRig() : nullptr;
}

}  // namespace game
