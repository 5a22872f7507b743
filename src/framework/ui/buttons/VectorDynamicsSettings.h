#pragma once

#include "framework/Prelude.h"
#include "framework/ui/buttons/DynamicVectorInfo.h"

namespace game {

// Press feedback shared by many buttons: the move on pointer down and the move back on pointer up.
class VectorDynamicsSettings : public DataAsset {
    ENGINE_TYPE(VectorDynamicsSettings, DataAsset)

public:
    DynamicVectorInfo DownDynamicVectorInfo;
    DynamicVectorInfo UpDynamicVectorInfo;

    void VisitFields(FieldVisitor& visitor) override {
        Super::VisitFields(visitor);
        visitor("DownDynamicVectorInfo", DownDynamicVectorInfo);
        visitor("UpDynamicVectorInfo", UpDynamicVectorInfo);
    }
};

}  // namespace game
