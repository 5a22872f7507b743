#include "gameplay/characters/Player.h"

#include "platform/tween/TransformTweens.h"

namespace game {

void Player::SetCurrentProgress(float value) {
    _currentProgress = value;
    OnProgressChanged.Invoke(value);
}

void Player::SwitchSpeedlinesActivity(bool isActive) {
    if (_speedLines) _speedLines->SetActive(isActive);
}

void Player::FollowPointMoveY(const TweenInfo& info) {
    if (!_followPoint) return;
    engine::TransformTweens::LocalMoveY(*_followPoint, _followPoint->localPosition().y + info.Value, info.Duration)
        .SetEase(info.Curve);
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
