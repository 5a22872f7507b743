#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// One device tier, chosen by the device's memory.
struct DeviceSpecificInfo {
    std::string QualityName;
    bool ShouldConsiderWeak = false;
    // The render-pipeline asset of the tier. Headless there is no render pipeline, so applying it has no effect;
    // it is kept so content stays complete.
    Ref<DataAsset> PipelineAsset;
    // Megabytes; a device gets this tier when its memory is strictly below.
    float MaxSystemMemory = 0;

    void VisitFields(FieldVisitor& v) {
        v("QualityName", QualityName);
        v("ShouldConsiderWeak", ShouldConsiderWeak);
        v("PipelineAsset", PipelineAsset);
        v("MaxSystemMemory", MaxSystemMemory);
    }
};

}  // namespace game
