#include "gameplay/characters/Player.h"

namespace game {

void Player::SetCurrentProgress(float value) {
    _currentProgress = value;
    OnProgressChanged.Invoke(value);
}

void Player::SwitchSpeedlinesActivity(bool isActive) {
    if (_speedLines) _speedLines->SetActive(isActive);
}

Ref<game::PlayerMovement> Player::PlayerMovement() const {
    return Ref<game::PlayerMovement>(dynamic_cast<game::PlayerMovement*>(_characterMovementBase.Get()));
}

void Player::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_followPoint", _followPoint);
    v("_lookPoint", _lookPoint);
    v("_speedLines", _speedLines);
}

}  // namespace game
