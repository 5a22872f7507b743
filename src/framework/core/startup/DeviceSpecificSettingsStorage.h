#pragma once

#include <optional>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/startup/DeviceSpecificInfo.h"

namespace game {

// The device tiers, from the smallest memory bound up, and the one this device falls in (computed once per load).
class DeviceSpecificSettingsStorage : public DataAsset {
    ENGINE_TYPE(DeviceSpecificSettingsStorage, DataAsset)

public:
    std::vector<DeviceSpecificInfo> QualityInfos;

    // The tier of this device. With no tiers at all an error is logged and a default tier (not weak, no pipeline)
    // stands in; QualityIndex then stays −1.
    DeviceSpecificInfo CurrentDeviceSpecific();
    // Index of the current tier; −1 before the first computation.
    int QualityIndex() const { return _qualityIndex; }

    void VisitFields(FieldVisitor& v) override;

private:
    // The first tier whose bound is strictly above the device memory, else the last; −1 with no tiers.
    int CalculateQuality() const;

    std::optional<DeviceSpecificInfo> currentDeviceSpecific;
    int _qualityIndex = -1;
};

}  // namespace game
