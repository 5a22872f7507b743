#pragma once

#include <functional>

#include "framework/core/states/IGameStateCameraRig.h"

namespace game {

// Where the game states reach services that are built elsewhere. Each seam is read at the moment of use, so the
// owner may fill it at any time; empty means "not there" and the caller does without. engine::Reset() empties them.
struct GameStateSeams {
    // The container's camera rig (its CameraController); empty, or returning null, when there is no rig.
    static std::function<IGameStateCameraRig*()> cameraRig;

    // The rig of this moment, or null.
    static IGameStateCameraRig* CameraRig();
};

}  // namespace game
