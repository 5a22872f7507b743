#pragma once

#include "framework/core/utils/MinMaxFloat.h"
#include "framework/ui/meters/SuccessfulActionUiController.h"

namespace game {

// A meter whose arrow turns between two angles about z. The meter keeps its own angle: the transform reads Euler
// angles back in [0, 360), which would break a range that goes below 0.
class RotationSuccessfulActionUiController : public SuccessfulActionUiController {
    ENGINE_TYPE(RotationSuccessfulActionUiController, SuccessfulActionUiController)

public:
    float CurrentRatio() const override { return _angles.RatioByValue(_currentAngle); }
    float CurrentValue() const override { return _currentAngle; }
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override { SetCurrentValue(_angles.ValueByRatio(ratio)); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    MinMaxFloat _angles;
    float _currentAngle = 0.0f;
};

}  // namespace game
