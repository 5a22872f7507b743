/*
 * Names the per-platform pair of tier storages as a type of its own, inheriting the template's
 * constructors and Value.
 */
#pragma once

#include "framework/core/startup/DeviceSpecificSettingsStorage.h"
#include "framework/core/startup/MultiPlatformInfo.h"

namespace game {

class MultiPlatformDeviceSpecificSettingsStorage : public MultiPlatformInfo<Ref<DeviceSpecificSettingsStorage>> {
public:
    using MultiPlatformInfo::MultiPlatformInfo;
};

}  // namespace game
