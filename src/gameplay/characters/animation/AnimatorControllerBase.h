#pragma once

#include <string_view>

#include "framework/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"

namespace game {

class CharacterBase;

// A general animator wrapper: run, attack, turn and weapon parameters, and an override controller whose "Idle"
// slot content can swap.
class AnimatorControllerBase : public Behaviour {
    ENGINE_TYPE(AnimatorControllerBase, Behaviour)

public:
    static constexpr std::string_view IdleAnimation = "Idle";
    static int IsRunParameter();
    static int AttackParameter();
    static int TurnParameter();
    static int IsWeaponParameter();

    Ref<engine::AnimatorOverrideController> AnimatorOverrideController() const { return _animatorOverrideController; }
    Ref<engine::AnimationClip> DefaultIdleAnimation() const { return _defaultIdleAnimation; }

    // Wraps the animator's controller in an override controller and remembers the clip of the "Idle" slot.
    virtual void Initialize();
    // Disables the animator.
    virtual void Dispose();

    void PlayAttack();
    void PlayTurn();
    void PlayWeapon(bool isWeapon);
    // Each is skipped without an animator.
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void SetFloat(int id, float value);
    // The clip into the slot named `state`.
    void ReloadAnimationClip(const Ref<engine::AnimationClip>& clip, std::string_view state);

    void VisitFields(FieldVisitor& v) override;

    Ref<CharacterBase> _character;
    Ref<engine::Animator> _animator;

protected:
    void OnDestroy() override;

private:
    Ref<engine::AnimatorOverrideController> _animatorOverrideController;
    Ref<engine::AnimationClip> _defaultIdleAnimation;
};

}  // namespace game
