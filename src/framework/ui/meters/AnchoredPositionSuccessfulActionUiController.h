#pragma once

#include "framework/ui/meters/SuccessfulActionUiController.h"

namespace game {

// A meter whose indicator moves along its bar: the ratio is the anchored x over the bar's width.
class AnchoredPositionSuccessfulActionUiController : public SuccessfulActionUiController {
    ENGINE_TYPE(AnchoredPositionSuccessfulActionUiController, SuccessfulActionUiController)

public:
    // 0 on a bar of no width, which is logged at Create.
    float CurrentRatio() const override;
    float CurrentValue() const override;
    void SetCurrentValue(float value) override;
    void Create() override;
    void ApplyRatio(float ratio) override { SetCurrentValue(_rootRectSize * ratio); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<engine::RectTransform> _arrowRootRect;
    float _rootRectSize = 0.0f;
};

}  // namespace game
