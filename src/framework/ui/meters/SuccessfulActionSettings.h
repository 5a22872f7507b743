#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/meters/SuccessfulActionInfo.h"

namespace game {

// The bands of a meter, tested in order.
class SuccessfulActionSettings : public DataAsset {
    ENGINE_TYPE(SuccessfulActionSettings, DataAsset)

public:
    // The first band whose MaxRatio is at least the ratio; None past every band.
    SuccessfulActionType TypeForRatio(float ratio) const;
    // The same band, or null.
    const SuccessfulActionInfo* InfoForRatio(float ratio) const;

    void VisitFields(FieldVisitor& visitor) override {
        Super::VisitFields(visitor);
        visitor("actions", actions);
    }

    std::vector<SuccessfulActionInfo> actions;
};

}  // namespace game
