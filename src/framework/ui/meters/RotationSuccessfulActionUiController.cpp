/*
 * Turns the arrow by writing its local z angle, while x and y keep what the transform reports.
 */
#include "framework/ui/meters/RotationSuccessfulActionUiController.h"

#include "framework/ui/RequiredField.h"

namespace game {

void RotationSuccessfulActionUiController::SetCurrentValue(float value) {
    _currentAngle = value;
    // The angle is stored above even without a transform, so CurrentValue still answers the last
    // value set.
    if (!RequiredField(*this, _movingTransform, "_movingTransform")) return;
    engine::Transform& moving = _movingTransform->transform();
    const engine::Vector3 angles = moving.localEulerAngles();
    moving.SetLocalEulerAngles(engine::Vector3(angles.x, angles.y, value));
}

void RotationSuccessfulActionUiController::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_angles", _angles);
}

}  // namespace game
