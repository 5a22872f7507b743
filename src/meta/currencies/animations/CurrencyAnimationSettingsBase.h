#pragma once

#include <string_view>

#include "framework/Prelude.h"
#include "platform/math/AnimationCurve.h"

namespace game {

// The bounce of the counter a currency animation flies to.
class CurrencyAnimationSettingsBase : public DataAsset {
    ENGINE_TYPE(CurrencyAnimationSettingsBase, DataAsset)

public:
    float TargetInteractScale = 1.2f;
    float TargetInteractDuration = 0.2f;  // real seconds
    // Progress of the bounce from the rest scale (0) to TargetInteractScale (1); ending at 0 brings the scale back.
    engine::AnimationCurve TargetInteractCurve;

    void VisitFields(FieldVisitor& v) override;
    void AfterFieldsWritten() override;

protected:
    // Timings from content: a negative one is reported and reads as 0.
    void ReadNegativeAsZero(std::string_view field, float& value) const;
};

}  // namespace game
