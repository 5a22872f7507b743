/*
 * Picks the device tier by memory when it is first asked for, then answers from the cached copy
 * and its index.
 */
#include "framework/core/startup/DeviceSpecificSettingsStorage.h"

namespace game {

DeviceSpecificInfo DeviceSpecificSettingsStorage::CurrentDeviceSpecific() {
    if (!currentDeviceSpecific || _qualityIndex < 0) {
        _qualityIndex = CalculateQuality();
        if (_qualityIndex < 0) {
            Debug::LogError("DeviceSpecificSettingsStorage " + name() + " has no QualityInfos");
            currentDeviceSpecific.reset();
            return DeviceSpecificInfo{};
        }
        currentDeviceSpecific = QualityInfos[static_cast<size_t>(_qualityIndex)];
    }
    return *currentDeviceSpecific;
}

int DeviceSpecificSettingsStorage::CalculateQuality() const {
    if (QualityInfos.empty()) return -1;
    const float memory = static_cast<float>(engine::Engine::Instance().device().systemMemorySize);
    // The scan relies on ascending bounds: with bounds 2000 and 4000, a memory of 2000 gives index
    // 1, and 8000 passes both and falls through to the last, also 1.
    for (size_t i = 0; i < QualityInfos.size(); ++i)
        if (QualityInfos[i].MaxSystemMemory > memory) return static_cast<int>(i);
    return static_cast<int>(QualityInfos.size()) - 1;
}

void DeviceSpecificSettingsStorage::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("QualityInfos", QualityInfos);
}

}  // namespace game
