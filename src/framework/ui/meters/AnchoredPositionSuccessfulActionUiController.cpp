/*
 * Converts between a ratio and the indicator's x position, using the bar width that Create reads
 * once. Create therefore has to run before ratios mean anything, and a bar resized later keeps its
 * old scale.
 */
#include "framework/ui/meters/AnchoredPositionSuccessfulActionUiController.h"

#include "framework/ui/RequiredField.h"

namespace game {

// With a bar 200 wide and the indicator at x 50 the ratio is 0.25. Before Create the width is
// still 0, so the ratio is 0 too.
float AnchoredPositionSuccessfulActionUiController::CurrentRatio() const {
    return _rootRectSize == 0.0f ? 0.0f : CurrentValue() / _rootRectSize;
}

float AnchoredPositionSuccessfulActionUiController::CurrentValue() const {
    return _movingTransform ? _movingTransform->anchoredPosition().x : 0.0f;
}

void AnchoredPositionSuccessfulActionUiController::SetCurrentValue(float value) {
    if (!RequiredField(*this, _movingTransform, "_movingTransform")) return;
    // Only x carries the value; y is kept as it was placed.
    _movingTransform->SetAnchoredPosition(engine::Vector2(value, _movingTransform->anchoredPosition().y));
}

void AnchoredPositionSuccessfulActionUiController::Create() {
    SuccessfulActionUiController::Create();
    if (!RequiredField(*this, _arrowRootRect, "_arrowRootRect")) return;
    _rootRectSize = _arrowRootRect->sizeDelta().x;
    if (_rootRectSize == 0.0f) {
        Debug::LogError("AnchoredPositionSuccessfulActionUiController on '" + sceneObject().name() +
                        "': _arrowRootRect has no width; the indicator stays at the start");
    }
}

void AnchoredPositionSuccessfulActionUiController::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_arrowRootRect", _arrowRootRect);
}

}  // namespace game
