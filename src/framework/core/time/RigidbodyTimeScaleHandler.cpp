/*
 * Hooks into the base handler's zero-scale path to switch a body's kinematic flag.
 */
#include "framework/core/time/RigidbodyTimeScaleHandler.h"

namespace game {

void RigidbodyTimeScaleHandler::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_rigidbody", _rigidbody);
}

void RigidbodyTimeScaleHandler::ZeroTimeScaleSet() {
    // Read before the base call, which leads to SwitchActivity(false) and overwrites the flag.
    if (_rigidbody) _prevValue = _rigidbody->isKinematic();
    TimeScaleHandler::ZeroTimeScaleSet();
}

void RigidbodyTimeScaleHandler::SwitchActivity(bool isActive) {
    TimeScaleHandler::SwitchActivity(isActive);
    if (_rigidbody) _rigidbody->SetIsKinematic(!isActive || _prevValue);
}

}  // namespace game
