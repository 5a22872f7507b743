/*
 * Turns a transform's local yaw by speed times frame time, with _isReverse giving the sign: 30
 * degrees a second over 0.02 s is 0.6 degrees.
 */
#include "gameplay/characters/movement/IdleRotateComponent.h"

#include <cmath>

namespace game {

void IdleRotateComponent::Update() {
    Vector3 angles = transform().localEulerAngles();
    const float y = angles.y;
    // Tested on the yaw before the step, so a flip already counts for this frame.
    if (std::abs(y - _minIdleRotateAngle) < 1 || std::abs(y - _maxIdleRotateAngle) < 1) _isReverse = !_isReverse;
    angles.y = y + _idleRotateSpeed * Time::deltaTime() * (_isReverse ? -1.0f : 1.0f);
    transform().SetLocalEulerAngles(angles);
}

void IdleRotateComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_minIdleRotateAngle", _minIdleRotateAngle);
    v("_maxIdleRotateAngle", _maxIdleRotateAngle);
    v("_idleRotateSpeed", _idleRotateSpeed);
    v("_isReverse", _isReverse);
}

}  // namespace game
