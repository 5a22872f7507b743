#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// What a game-state entity needs of the level's camera rig, and no more: the camera task's rig implements it, and
// the container hands it out through GameStateSeams::cameraRig.
class IGameStateCameraRig {
public:
    virtual ~IGameStateCameraRig() = default;

    // The type of the preset in use; empty when the rig has none.
    virtual std::string CurrentCameraType() const = 0;
    // Switches to the preset of that type without callbacks and not forced; an unknown type changes nothing.
    virtual void SetNewCameraInfo(const std::string& type) = 0;

    virtual Ref<Transform> CurrentTarget() const = 0;
    virtual void SetCurrentTarget(Ref<Transform> target) = 0;
};

}  // namespace game
