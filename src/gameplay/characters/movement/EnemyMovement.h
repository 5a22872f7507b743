#pragma once

#include <vector>

#include "gameplay/characters/movement/HumanoidMovementBase.h"

namespace game {

// An enemy's run: straight at the player, or round a loop of way points while it panics.
class EnemyMovement : public HumanoidMovementBase {
    ENGINE_TYPE(EnemyMovement, HumanoidMovementBase)

public:
    // The panic speed while on way points, else the speed in force.
    float MoveSpeed() const override;
    // The flat unit vector from the character's main transform to the current way point.
    Vector3 CurrentDirection() const;
    bool IsPointsMovement() const { return _isPointsMovement; }
    int CurrentMovePointIndex() const { return _currentMovePointIndex; }
    const std::vector<Vector3>& CurrentMovePoints() const { return _currentMovePoints; }

    void Initialize() override;
    // Off clears the loop. On appends every way point (at the runner's height) and moves to the next one; it does
    // not switch the movement on. Without way points the enemy panics on the spot.
    void SwitchablePointsMovement(bool isActive);
    // The next way point, after the last the first.
    void RefreshCurrentMovePoint();

    void VisitFields(FieldVisitor& v) override;

    Ref<Transform> _movePointsRoot;
    float _distanceToPoint = 0.5f;
    float _panicSpeed = 2;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    bool OnPoints() const { return _isPointsMovement && !_currentMovePoints.empty(); }

    bool _isPointsMovement = false;
    int _currentMovePointIndex = -1;
    std::vector<Vector3> _currentMovePoints;
    std::vector<Ref<Transform>> _movePoints;
};

}  // namespace game
