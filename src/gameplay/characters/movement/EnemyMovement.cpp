/*
 * Runs an enemy in two halves that meet in the main transform's forward: Update turns it toward
 * the player or the current way point, and FixedUpdate drives the rigidbody along it. Initialize
 * gathers the way point transforms, and SwitchablePointsMovement copies their positions into the
 * loop, so it needs Initialize first.
 */
#include "gameplay/characters/movement/EnemyMovement.h"

#include "gameplay/characters/CharacterBase.h"
#include "platform/physics/Rigidbody.h"

namespace game {

float EnemyMovement::MoveSpeed() const {
    return OnPoints() ? _panicSpeed : _currentMoveSpeed;
}

Vector3 EnemyMovement::CurrentDirection() const {
    Ref<Transform> main = _character ? _character->MainTransform() : nullptr;
    // OnPoints() also guards the index below: the loop is filled and the index moved off -1 in the
    // same call.
    if (!main || !OnPoints()) return Vector3::zero();
    return (_currentMovePoints[static_cast<size_t>(_currentMovePointIndex)] - main->position()).normalized();
}

void EnemyMovement::Initialize() {
    Super::Initialize();
    _movePoints.clear();
    if (_movePointsRoot) {
        for (Transform* point : _movePointsRoot->GetComponentsInChildren<Transform>())
            if (point != _movePointsRoot.Get()) _movePoints.emplace_back(point);
    }
    SwitchMovement(false);
}

void EnemyMovement::SwitchablePointsMovement(bool isActive) {
    _isPointsMovement = isActive;
    if (!isActive) {
        _currentMovePoints.clear();
        _currentMovePointIndex = -1;
        return;
    }
    Ref<Transform> main = _character ? _character->MainTransform() : nullptr;
    const float height = main ? main->position().y : transform().position().y;
    for (const Ref<Transform>& point : _movePoints) {
        if (!point) continue;
        Vector3 position = point->position();
        // Way points placed higher or lower than the runner would otherwise tilt its forward.
        position.y = height;
        _currentMovePoints.push_back(position);
    }
    if (_currentMovePoints.empty()) {
        Debug::LogWarning("EnemyMovement on '" + sceneObject().name() +
                          "': no way points under '_movePointsRoot': it panics on the spot");
        return;
    }
    RefreshCurrentMovePoint();
}

void EnemyMovement::RefreshCurrentMovePoint() {
    if (_currentMovePoints.empty()) return;
    // Starting from -1, three points give 0, 1, 2, 0. The empty check above keeps the modulo from
    // dividing by zero.
    _currentMovePointIndex = (_currentMovePointIndex + 1) % static_cast<int>(_currentMovePoints.size());
}

void EnemyMovement::Update() {
    Ref<Transform> main = _character ? _character->MainTransform() : nullptr;
    if (!_isActive || !main) return;
    if (!OnPoints()) {
        // A panicking enemy without way points stays where it is, facing as it did.
        if (!_isPointsMovement) main->SetForward(CalculateForward(*main, true));
        return;
    }
    const Vector3 point = _currentMovePoints[static_cast<size_t>(_currentMovePointIndex)];
    // The index moves on before the turn below, so CurrentDirection() already aims at the next
    // point in this frame.
    if (Vector3::Distance(main->position(), point) < _distanceToPoint) RefreshCurrentMovePoint();
    main->SetForward(Vector3::Lerp(main->forward(), CurrentDirection(), Time::deltaTime() * _rotationSpeed));
}

void EnemyMovement::FixedUpdate() {
    Super::FixedUpdate();
    if (!_mainRigidbody) return;
    Ref<Transform> main = _character ? _character->MainTransform() : nullptr;
    const Vector3 velocity = _mainRigidbody->velocity();
    if (!_isActive || !main || (_isPointsMovement && _currentMovePoints.empty())) {
        // An active enemy with nowhere to run still falls, as y is kept; an inactive one is
        // stopped on all axes.
        _mainRigidbody->SetVelocity(_isActive ? Vector3(0, velocity.y, 0) : Vector3::zero());
        return;
    }
    Vector3 run = main->forward() * MoveSpeed();
    // The forward sets only the horizontal run; overwriting y would cancel what gravity has built
    // up.
    run.y = velocity.y;
    _mainRigidbody->SetVelocity(run);
}

void EnemyMovement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_movePointsRoot", _movePointsRoot);
    v("_distanceToPoint", _distanceToPoint);
    v("_panicSpeed", _panicSpeed);
}

}  // namespace game
