#pragma once

#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace game {

// The speeds and duration a preset is entered with when the rig comes from one of the listed presets.
struct CameraCustomSwitchSettings {
    std::vector<std::string> PrevCameraTypes;
    float SwitchDuration = 0.0f;
    float SwitchFollowSpeed = 0.0f;
    float SwitchLookSpeed = 0.0f;

    void VisitFields(engine::FieldVisitor& v) {
        v("PrevCameraTypes", PrevCameraTypes);
        v("SwitchDuration", SwitchDuration);
        v("SwitchFollowSpeed", SwitchFollowSpeed);
        v("SwitchLookSpeed", SwitchLookSpeed);
    }
};

}  // namespace game
