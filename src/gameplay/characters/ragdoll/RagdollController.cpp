/*
 * Moves a body between animation and free physics as a small state machine. A hit makes it fall
 * and spreads the impulse over the following frames. FixedUpdate keeps the character's root under
 * the hips and refreshes the ground flag, which Update reads with the hips' speed to choose
 * between falling and lying. Lying starts a chain of delayed get-up steps that store their waits
 * in one handle, so CancelGetUp can break the chain at whichever step is pending. Pushes draw on a
 * force budget that is given back with time.
 */
#include "gameplay/characters/ragdoll/RagdollController.h"

#include <string>

#include "framework/core/delays/DelayManager.h"
#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"
#include "gameplay/characters/ragdoll/RagdollSettings.h"
#include "platform/core/FieldErrors.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

// How far in front of and behind the hips the ground must be for the body to lie on that side.
constexpr float LyingSideRayLength = 1.0f;

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

// The lower bound is tested first, so a weak push is raised to Min even when the budget is used
// up; a strong one gets what is left. With a budget of 10 to 50 and 30 in use, 5 becomes 10, 15
// stays 15 and 40 becomes 20.
float RagdollController::GrantedForce(const MinMaxFloat& budget, float inUse, float wanted) {
    if (wanted < budget.Min) return budget.Min;
    if (wanted > budget.Max - inUse) return budget.Max - inUse;
    return wanted;
}

float RagdollController::TakeGrantedForce(Object& owner, const MinMaxFloat& budget, float duration, float& inUse,
                                         float wanted) {
    const float granted = GrantedForce(budget, inUse, wanted);
    inUse = budget.Clamp(inUse + granted);
    // The callback writes through a raw pointer into the owner, so the owner is tested before the
    // pointer is used. That protects inUse only if it is a field of that same object.
    DelayManager::Instance()->ExecuteInTime(duration, [owner = Ref<Object>(&owner), budget, granted, held = &inUse] {
        if (owner) *held = budget.Clamp(*held - granted);
    });
    return granted;
}

int RagdollController::ForceIterationCount() const { return RagdollSettings::Instance()->ForceIterationCount(); }

const engine::AnimationCurve& RagdollController::ForceCurve() const {
    return RagdollSettings::Instance()->ForceCurve();
}

void RagdollController::AfterFieldsWritten() {
    Super::AfterFieldsWritten();
    // A NaN bound fails this comparison too and makes the budget invalid.
    _isBudgetValid = _entryForce.Min <= _entryForce.Max;
    if (!_isBudgetValid)
        engine::FieldErrors::Report(*this, "_entryForce",
                                    "Min (" + std::to_string(_entryForce.Min) + ") is above Max (" +
                                        std::to_string(_entryForce.Max) + "); pushes go unbudgeted");
}

// _isRagdoll starts out true, so the early return in SetIsRagdoll does not stop this first call
// and the parts really get frozen.
void RagdollController::Initialize() { SetIsRagdoll(false); }

void RagdollController::Dispose() {
    // The order matters: switching off freezes the body and ends the get-up chain, and only then
    // are the parts released. With _isActive false, Update and FixedUpdate no longer touch the
    // body.
    SwitchableActive(false);
    SetIsRagdoll(true);
    CancelGetUp();
}

void RagdollController::SwitchableActive(bool isActive) {
    _isActive = isActive;
    if (isActive) return;
    SetIsRagdoll(false);
    CancelGetUp();
}

void RagdollController::SwitchFullActivity(bool isActive) {
    for (const CharacterPartEntity& part : _parts) {
        if (part.Collider) part.Collider->SetEnabled(isActive);
        if (part.Rigidbody) part.Rigidbody->SetIsKinematic(!isActive);
    }
}

void RagdollController::SetIsRagdoll(bool value) {
    if (_isRagdoll == value) return;
    _isRagdoll = value;
    if (_character) {
        if (Ref<CharacterAnimatorControllerBase> animator = _character->AnimatorControllerBase())
            animator->SwitchActivity(!value);
    }
    const engine::RigidbodyConstraints constraints =
        value ? engine::RigidbodyConstraints::None : engine::RigidbodyConstraints::FreezeAll;
    for (const CharacterPartEntity& part : _parts) {
        if (part.Rigidbody) part.Rigidbody->SetConstraints(constraints);
    }
    if (!value) _state = RagdollState::Puppet;
}

void RagdollController::SetRagdollSettings(const RagdollInfo& info) {
    for (const CharacterPartEntity& part : _parts) {
        if (!part.Rigidbody) continue;
        part.Rigidbody->SetDrag(info.Drag);
        part.Rigidbody->SetAngularDrag(info.AngularDrag);
    }
}

void RagdollController::HitRagdoll() {
    if (_isActive) Fall();
}

void RagdollController::HitRagdoll(const DamageInfo& info) {
    // Does nothing while the controller is inactive, yet the pushes below are scheduled all the
    // same; a disposed body reacts to hits this way.
    HitRagdoll();
    Ref<RagdollSettings> settings = RagdollSettings::Instance();
    if (!settings->IsUsable()) return;
    const int iterations = settings->ForceIterationCount();
    Ref<RagdollController> self(this);
    // Counting from 1 makes the last push read the curve at exactly 1. Each callback holds its own
    // copy of info, since the caller's object may be gone when it runs.
    for (int i = 1; i <= iterations; ++i) {
        DelayManager::Instance()->ExecuteInNFrames(i, [self, info, i, iterations] {
            if (self) self->Push(info, i, iterations);
        });
    }
}

void RagdollController::Fall() {
    // A hit during a get-up must stop it here; otherwise GetUpFinish would turn movement back on
    // in the middle of the new fall.
    CancelGetUp();
    OnFallEvent.Invoke();
    SetIsRagdoll(true);
    _state = RagdollState::Fall;
    OnFall.Invoke();
    if (_character) _character->SwitchMoveActivity(false);
}

void RagdollController::Push(const DamageInfo& info, int iteration, int iterations) {
    if (!info.HitRigidbody) return;
    // AdditionalDirection.z lengthens the push along its own direction and y lifts it. Direction
    // (0, 0, 1) with y 0.5, z 1 and a force of 10 gives (0, 5, 20).
    const Vector3 wanted =
        (info.ForceDirection + info.ForceDirection * info.AdditionalDirection.z +
         Vector3::up() * info.AdditionalDirection.y) *
        info.Force;
    const float wantedLength = wanted.magnitude();
    // No direction, no push: the budget is not touched either.
    if (!(wantedLength > 0)) return;
    float granted = wantedLength;
    // Each frame's push takes its own grant, and the whole grant is booked even when the curve
    // applies only a share of it.
    if (_isBudgetValid) granted = TakeGrantedForce(*this, _entryForce, _entryForceDuration, _currentForce, wantedLength);
    const float share = ForceCurve().Evaluate(static_cast<float>(iteration) / static_cast<float>(iterations));
    info.HitRigidbody->AddForce(wanted / wantedLength * granted * share, engine::ForceMode::Impulse);
}

void RagdollController::CancelGetUp() {
    if (!_getUpHandle) return;
    DelayManager::Instance()->StopExecuter(_getUpHandle);
    _getUpHandle = {};
}

void RagdollController::ScheduleGetUp() {
    Ref<RagdollController> self(this);
    _getUpHandle = DelayManager::Instance()->ExecuteInTime(_getUpDelay, [self] {
        if (self) self->GetUpPrepare();
    });
}

void RagdollController::GetUpPrepare() {
    const GetUpState side = FindLyingSide();
    Ref<RagdollController> self(this);
    // The side is found while the body still lies free and is carried across the one-frame wait,
    // during which Update can still go back to Fall and cancel.
    _getUpHandle = DelayManager::Instance()->ExecuteInOneFrame([self, side] {
        if (self) self->GetUpStart(side);
    });
}

void RagdollController::GetUpStart(GetUpState side) {
    OnPrepareGetUpEvent.Invoke();
    OnGetUpEvent.Invoke(side);
    _state = RagdollState::GetUp;
    SetIsRagdoll(false);
    Ref<RagdollController> self(this);
    _getUpHandle = DelayManager::Instance()->ExecuteInTime(_getUpDuration, [self] {
        if (self) self->GetUpFinish();
    });
}

void RagdollController::GetUpFinish() {
    _getUpHandle = {};
    _state = RagdollState::Puppet;
    if (_character) _character->SwitchMoveActivity(true);
}

GetUpState RagdollController::FindLyingSide() {
    if (!_hips) return GetUpState::None;
    const Transform& hips = _hips->transform();
    GetUpState side = GetUpState::None;
    if (engine::Physics::Raycast(hips.position(), hips.forward(), LyingSideRayLength, _groundLayers,
                                 engine::QueryTriggerInteraction::Ignore)) {
        side = GetUpState::Prone;
    } else if (engine::Physics::Raycast(hips.position(), -hips.forward(), LyingSideRayLength, _groundLayers,
                                        engine::QueryTriggerInteraction::Ignore)) {
        side = GetUpState::Supine;
    }
    Ref<Transform> root = _character ? _character->MainTransform() : nullptr;
    if (side == GetUpState::None || !root) return side;
    const Vector3 up = _hips->transform().up();
    // On its front the body's root turns towards the hips' up axis, on its back the opposite way,
    // but then only if root and hips face against each other on the ground plane. Root forward (0,
    // 0, 1) and hips forward (0, 0.9, -0.4) give -0.4, so the root turns.
    if (side == GetUpState::Prone) {
        root->SetForward(up);
    } else if (Vector3::Dot(Flat(root->forward()), Flat(_hips->transform().forward())) < 0) {
        root->SetForward(-up);
    } else {
        return side;
    }
    // Only the yaw is kept, so the root stands upright. Turning the root swings hips parented
    // below it, so their up axis is restored from the value read before the turn.
    Vector3 euler = root->eulerAngles();
    root->SetEulerAngles(Vector3(0, euler.y, 0));
    _hips->transform().SetUp(up);
    return side;
}

void RagdollController::Update() {
    if (!_isActive || !_hips) return;
    const float speed = _hips->velocity().magnitude();
    if (_state == RagdollState::Fall) {
        // A speed exactly at the threshold passes neither this test nor the speed test for leaving
        // Lies, so it causes no change of state.
        if (speed < _magnitudeToGetUp && _isCollideGround) {
            _state = RagdollState::Lies;
            OnLiesEvent.Invoke();
            CancelGetUp();
            ScheduleGetUp();
        }
    } else if (_state == RagdollState::Lies) {
        if (speed > _magnitudeToGetUp || !_isCollideGround) {
            _state = RagdollState::Fall;
            OnFall.Invoke();
            CancelGetUp();
        }
    }
}

void RagdollController::FixedUpdate() {
    if (!_isActive || !_isRagdoll || !_hips) return;
    Ref<Transform> root = _character ? _character->MainTransform() : nullptr;
    if (!root) return;
    Transform& hips = _hips->transform();
    const Vector3 hipsPosition = hips.position();
    _isCollideGround = engine::Physics::Raycast(hipsPosition, Vector3::down(), hit, _distanceToGround, _groundLayers,
                                                engine::QueryTriggerInteraction::Ignore);
    const Vector3 target = _isCollideGround ? hit.point() : hipsPosition;
    distance = root->position() - target;
    root->SetPosition(target);
    // Undoes the shift that hips parented under the root get from its move. Root (0, 0, 0), hips
    // (2, 0.3, 0) and ground at height 0 give a distance of (-2, 0, 0): the root goes to (2, 0,
    // 0), carries the hips to x 4, and this brings them back to x 2.
    hips.SetPosition(hips.position() + distance);
}

void RagdollController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
    v("_hips", _hips);
    v("_getUpDelay", _getUpDelay);
    v("_getUpDuration", _getUpDuration);
    v("_magnitudeToGetUp", _magnitudeToGetUp);
    v("_distanceToGround", _distanceToGround);
    v("_groundLayers", _groundLayers);
    v("_entryForce", _entryForce);
    v("_entryForceDuration", _entryForceDuration);
    v("_parts", _parts);
    v("_isActive", _isActive);
}

}  // namespace game
