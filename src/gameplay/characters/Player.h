#pragma once

#include "gameplay/camera/TweenInfo.h"
#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/PlayerMovement.h"

namespace game {

// The player's character, riding the level path.
class Player : public HumanoidBase {
    ENGINE_TYPE(Player, HumanoidBase)

public:
    // Progress 0..1 along the level path.
    Event<float> OnProgressChanged;

    // The camera's follow target.
    Ref<Transform> FollowPoint() const { return _followPoint; }
    // The look pivot; its forward is the look and aim direction.
    Ref<Transform> LookPoint() const { return _lookPoint; }

    float CurrentProgress() const { return _currentProgress; }
    // Every set raises OnProgressChanged, changed or not.
    void SetCurrentProgress(float value);

    Ref<Transform> FocusedTarget() const { return _focusedTarget; }
    void SetFocusedTarget(Ref<Transform> value) { _focusedTarget = std::move(value); }

    void SwitchSpeedlinesActivity(bool isActive);
    // Tweens the follow point's local y by info.Value over info.Duration seconds, eased by info.Curve.
    void FollowPointMoveY(const TweenInfo& info);

    // The movement as the player's kind, or null when it is of another kind.
    Ref<game::PlayerMovement> PlayerMovement() const;

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<Transform> _followPoint;
    Ref<Transform> _lookPoint;
    Ref<SceneObject> _speedLines;
    float _currentProgress = 0;
    Ref<Transform> _focusedTarget;
};

}  // namespace game
