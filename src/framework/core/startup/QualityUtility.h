#pragma once

#include "framework/Prelude.h"
#include "framework/core/startup/DeviceSpecificSettingsStorage.h"

namespace game {

// Puts the engine at the quality of a device tier.
class QualityUtility {
public:
    // The storage's tier for this device, at its index. A null storage is logged and changes nothing.
    static void ApplyQuality(const Ref<DeviceSpecificSettingsStorage>& storage);
    // Quality level = index (a negative index, i.e. no tier, is logged and changes nothing). The tier's
    // render-pipeline asset has no effect headless: there is no render pipeline to switch.
    static void ApplyQuality(const DeviceSpecificInfo& info, int index);
};

}  // namespace game
