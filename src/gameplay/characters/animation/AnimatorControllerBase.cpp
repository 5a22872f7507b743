/*
 * Drives an animator through hashed parameters and swaps its clips through an override controller.
 * Initialize has to run first, since it creates the override that ReloadAnimationClip writes to.
 * Dispose only disables the animator; the override lives on until OnDestroy.
 */
#include "gameplay/characters/animation/AnimatorControllerBase.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/animation/OverrideControllers.h"

namespace game {

int AnimatorControllerBase::IsRunParameter() {
    // Hashed once, on the first call, and reused after that; the other parameter getters work the
    // same way.
    static const int id = engine::Animator::StringToHash("IsRun");
    return id;
}
int AnimatorControllerBase::AttackParameter() {
    static const int id = engine::Animator::StringToHash("Attack");
    return id;
}
int AnimatorControllerBase::TurnParameter() {
    static const int id = engine::Animator::StringToHash("Turn");
    return id;
}
int AnimatorControllerBase::IsWeaponParameter() {
    static const int id = engine::Animator::StringToHash("IsWeapon");
    return id;
}

void AnimatorControllerBase::Initialize() {
    if (!_animator) return;
    _animatorOverrideController = WrapInOverride(*_animator, _animatorOverrideController);
    // Read right after wrapping, so the clip can be put back after ReloadAnimationClip has
    // replaced it.
    _defaultIdleAnimation = _animatorOverrideController->GetClip(IdleAnimation);
}

void AnimatorControllerBase::Dispose() {
    if (_animator) _animator->SetEnabled(false);
}

void AnimatorControllerBase::OnDestroy() {
    // The override belongs to this component, so it is destroyed along with it.
    if (_animatorOverrideController) Destroy(*_animatorOverrideController);
}

void AnimatorControllerBase::PlayAttack() {
    SetTrigger(AttackParameter());
}
void AnimatorControllerBase::PlayTurn() {
    SetTrigger(TurnParameter());
}
void AnimatorControllerBase::PlayWeapon(bool isWeapon) {
    SetBool(IsWeaponParameter(), isWeapon);
}

void AnimatorControllerBase::SetBool(int id, bool value) {
    if (_animator) _animator->SetBool(id, value);
}
void AnimatorControllerBase::SetTrigger(int id) {
    if (_animator) _animator->SetTrigger(id);
}
void AnimatorControllerBase::SetFloat(int id, float value) {
    if (_animator) _animator->SetFloat(id, value);
}

void AnimatorControllerBase::ReloadAnimationClip(const Ref<engine::AnimationClip>& clip, std::string_view state) {
    // Ignored before Initialize has made the override. A null clip is passed on as null.
    if (_animatorOverrideController) _animatorOverrideController->SetClip(state, clip.Get());
}

void AnimatorControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
    v("_animator", _animator);
}

}  // namespace game
