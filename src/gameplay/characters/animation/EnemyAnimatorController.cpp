/*
 * Translates an enemy's actions into animator parameters, and its ragdoll's events into get-up
 * animations. Initialize subscribes to the ragdoll, wraps the animator's controller in an override
 * and fills the clip slots; the setters then only change parameters or swap a clip just before its
 * trigger. On a fall the transform interpolator is disabled, before getting up it is started, and
 * GetUp hands the body back to the animator. Dispose ends the subscriptions, while the override is
 * kept until OnDestroy.
 */
#include "gameplay/characters/animation/EnemyAnimatorController.h"

#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/animation/OverrideControllers.h"
#include "gameplay/characters/ragdoll/RagdollController.h"

namespace game {

namespace {
const int ForwardParameter = engine::Animator::StringToHash("Forward");
const int StartAttackParameter = engine::Animator::StringToHash("StartAttack");
const int PunchParameter = engine::Animator::StringToHash("Punch");
const int DanceParameter = engine::Animator::StringToHash("Dance");
const int AppearParameter = engine::Animator::StringToHash("Appear");
const int IsPanicParameter = engine::Animator::StringToHash("IsPanic");
const int IsFirePanicParameter = engine::Animator::StringToHash("IsFirePanic");
const int IsMovementPanicParameter = engine::Animator::StringToHash("IsMovementPanic");
const int UpperBodyParameter = engine::Animator::StringToHash("UpperBody");
const int LegsParameter = engine::Animator::StringToHash("Legs");
// These two are state names, passed to Play, unlike the parameter names above.
const int GetUpSupineState = engine::Animator::StringToHash("GetUpSupine");
const int GetUpProneState = engine::Animator::StringToHash("GetUpProne");
}  // namespace

Ref<RagdollController> EnemyAnimatorController::Ragdoll() const {
    return _character ? _character->RagdollController() : nullptr;
}

void EnemyAnimatorController::Initialize() {
    Super::Initialize();

    // Drops the subscriptions of an earlier Initialize, so that one ragdoll event is not handled
    // twice.
    Unsubscribe();
    if (Ref<RagdollController> ragdoll = Ragdoll()) {
        ragdoll->OnGetUpEvent.Add(this, &EnemyAnimatorController::GetUp);
        ragdoll->OnFall.Add(this, &EnemyAnimatorController::RagdollControllerOnFall);
        ragdoll->OnPrepareGetUpEvent.Add(this, &EnemyAnimatorController::RagdollControllerOnPrepareGetUpEvent);
        // Remembered so that Unsubscribe reaches this same ragdoll even if the character returns
        // another one, or none, later.
        _subscribedRagdoll = ragdoll;
    }

    if (!_animator) return;
    // The slots below can be filled only once the override exists.
    _animatorOverrideController = WrapInOverride(*_animator, _animatorOverrideController);

    for (const IdleInfo& info : _idleInfos) {
        // The first entry for the starting state wins; with no match the idle slot keeps the clip
        // it has.
        if (info.IdleState != _startIdleState) continue;
        _animatorOverrideController->SetClip(IdleAnimationName, info.Animation.Get());
        break;
    }
    if (_upperBodyMoveAnimation)
        _animatorOverrideController->SetClip(UpperBodyMoveAnimationName, _upperBodyMoveAnimation.Get());
    // Sent on every Initialize, so the animator's flag follows the serialized setting whether it
    // is on or off.
    SetUpperBody(_useUpperBodyLayer);
}

void EnemyAnimatorController::Dispose() {
    Super::Dispose();
    if (_animator) _animator->SetEnabled(false);
    Unsubscribe();
}

void EnemyAnimatorController::Unsubscribe() {
    // Without a remembered ragdoll there is nothing to remove, so repeated calls do no harm.
    if (Ref<RagdollController> ragdoll = _subscribedRagdoll) {
        ragdoll->OnGetUpEvent.Remove(this, &EnemyAnimatorController::GetUp);
        ragdoll->OnFall.Remove(this, &EnemyAnimatorController::RagdollControllerOnFall);
        ragdoll->OnPrepareGetUpEvent.Remove(this, &EnemyAnimatorController::RagdollControllerOnPrepareGetUpEvent);
    }
    _subscribedRagdoll = nullptr;
}

// Kept out of Dispose so that a later Initialize can still pass the existing override to
// WrapInOverride.
void EnemyAnimatorController::OnDestroy() {
    // The override was made for this enemy alone.
    if (_animatorOverrideController) Destroy(*_animatorOverrideController);
}

void EnemyAnimatorController::StartAttack() {
    if (_animator) _animator->SetTrigger(StartAttackParameter);
}

void EnemyAnimatorController::SetForward(float forward) {
    if (_animator) _animator->SetFloat(ForwardParameter, forward);
}

void EnemyAnimatorController::SetPunch() {
    if (!_animator) return;
    // The clip is in its slot before the trigger fires, so the punch starts with the right one.
    // Without a punch clip the slot stays as it is and the trigger still fires.
    if (_punchAnimation && _animatorOverrideController)
        _animatorOverrideController->SetClip(PunchAnimationName, _punchAnimation.Get());
    _animator->SetTrigger(PunchParameter);
}

void EnemyAnimatorController::SetLegs(float legs) {
    if (_animator) _animator->SetFloat(LegsParameter, legs);
}

void EnemyAnimatorController::SetDance() {
    if (!_animator) return;
    // An empty list leaves the dance slot alone and also keeps Range from being asked for an index
    // that does not exist.
    if (!_danceAnimations.empty() && _animatorOverrideController) {
        // The upper bound is exclusive: three clips give index 0, 1 or 2.
        const int index = RandomSource().Range(0, static_cast<int>(_danceAnimations.size()));
        _animatorOverrideController->SetClip(DanceAnimationName, _danceAnimations[static_cast<size_t>(index)].Get());
    }
    _animator->SetTrigger(DanceParameter);
}

void EnemyAnimatorController::SetPanic(bool isPanic) {
    if (_animator) _animator->SetBool(IsPanicParameter, isPanic);
}

void EnemyAnimatorController::SetUpperBody(bool isActive) {
    if (_animator) _animator->SetBool(UpperBodyParameter, isActive);
}

// The two flags are written independently, so ending the panic does not clear the movement flag
// unless isMovement is false too.
void EnemyAnimatorController::SetFirePanic(bool isPanic, bool isMovement) {
    if (!_animator) return;
    _animator->SetBool(IsFirePanicParameter, isPanic);
    _animator->SetBool(IsMovementPanicParameter, isMovement);
}

void EnemyAnimatorController::SetAppear() {
    if (_animator) _animator->SetTrigger(AppearParameter);
}

// Ragdoll mode ends before the state is played, so that physics and animation do not both drive
// the bones. Play enters the state directly, without waiting for a transition, and the state is
// chosen by whether the body lies on its back or its front.
void EnemyAnimatorController::GetUp(GetUpState state) {
    if (!_animator) return;
    if (Ref<RagdollController> ragdoll = Ragdoll()) ragdoll->SetIsRagdoll(false);
    if (state == GetUpState::Supine) _animator->Play(GetUpSupineState);
    if (state == GetUpState::Prone) _animator->Play(GetUpProneState);
}

void EnemyAnimatorController::RagdollControllerOnPrepareGetUpEvent() {
    // Comes ahead of GetUp, to lead from the fallen pose into the animation.
    if (_transformInterpolator) _transformInterpolator->Interpolate();
}

void EnemyAnimatorController::RagdollControllerOnFall() {
    // A new fall cancels interpolation left over from an earlier get-up, which would otherwise
    // work against the ragdoll.
    if (_transformInterpolator) _transformInterpolator->Disable();
}

void EnemyAnimatorController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_startIdleState", _startIdleState);
    v("_idleInfos", _idleInfos);
    v("_danceAnimations", _danceAnimations);
    v("_punchAnimation", _punchAnimation);
    v("_transformInterpolator", _transformInterpolator);
    v("_upperBodyMoveAnimation", _upperBodyMoveAnimation);
    // Takes effect at the next Initialize; SetUpperBody changes the animator without touching this
    // setting.
    v("_useUpperBodyLayer", _useUpperBodyLayer);
}

}  // namespace game
