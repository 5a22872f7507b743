#include "framework/core/startup/QualityUtility.h"

#include <string>

namespace game {

void QualityUtility::ApplyQuality(const Ref<DeviceSpecificSettingsStorage>& storage) {
    if (!storage) {
        Debug::LogError("QualityUtility.ApplyQuality: no DeviceSpecificSettingsStorage");
        return;
    }
    DeviceSpecificInfo info = storage->CurrentDeviceSpecific();
    ApplyQuality(info, storage->QualityIndex());
}

void QualityUtility::ApplyQuality(const DeviceSpecificInfo& info, int index) {
    if (index < 0) {
        Debug::LogError("QualityUtility.ApplyQuality: quality index " + std::to_string(index) + " is not a tier");
        return;
    }
    // Headless, the quality level is the whole effect; the expensive changes have nothing to rebuild.
    engine::Engine::Instance().settings().qualityLevel = index;
    (void)info.PipelineAsset;
}

}  // namespace game
