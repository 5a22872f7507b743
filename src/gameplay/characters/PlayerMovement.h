#pragma once

#include <functional>
#include <vector>

#include "gameplay/characters/movement/HumanoidMovementBase.h"
#include "platform/tween/Tween.h"

namespace game {

class Player;
class Spline;

// The player's ride along the level path: segment after segment at a constant world speed, with the segments' waits,
// look points and jumps, and the look rotation of the model.
class PlayerMovement : public HumanoidMovementBase {
    ENGINE_TYPE(PlayerMovement, HumanoidMovementBase)

public:
    // The segment's speed times the time scale: the path covered per physics step, in metres.
    float MoveSpeed() const override;
    Ref<game::Player> Player() const;
    bool IsFinalSpline() const { return _currentSplineIndex + 1 == static_cast<int>(_splines.size()); }
    Ref<Transform> CurrentFocusedTarget() const { return _currentFocusedTarget; }
    int CurrentSplineIndex() const { return _currentSplineIndex; }
    Ref<Spline> CurrentSpline() const { return _currentSpline; }

    void Initialize() override;
    void Dispose() override;
    void SwitchMovement(bool isActive) override;

    // Switches the ride off and moves straight to the point, taking MoveSpeed() seconds, then calls back.
    void MoveToPoint(const Ref<Transform>& point, std::function<void()> callback);
    void Rotate(const Vector3& rotation, bool isAdditional, bool isForward);
    void ResetRotationLimit();
    // Leaves the current segment and takes the one starting nearest the character, now or after its entry wait.
    Ref<Spline> RefreshSpline(bool shouldSetup);
    void SetupNewSpline(const Ref<Spline>& newSpline, bool shouldSetup);

    void VisitFields(FieldVisitor& v) override;

    Vector2 _rotationLimit;
    float _timeToReturnRoot = 0.3f;

    // True while riding.
    bool IsMoveBySpline = false;

protected:
    // Until Initialize the movement holds the player where it was placed.
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // The model root the look rotation turns.
    Ref<Transform> ModelRoot() const;

    std::vector<Ref<Spline>> _splines;
    Ref<Spline> _currentSpline;
    float _progress = 0;
    float _correctionCoefficientSpeed = 0;
    Vector3 _oldPosition;
    Vector3 _oldSplinePosition;
    Vector3 _additionalRotation;
    int _currentSplineIndex = -1;
    Ref<Transform> _currentFocusedTarget;
    engine::Tween _returnRotateTweener;
    Vector3 _targetPosition;
};

}  // namespace game
