#pragma once

#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"

namespace game {

// The player's body animator (off until death) and the animator of the weapon in hand, which takes the run speed.
class PlayerAnimatorController : public CharacterAnimatorControllerBase {
    ENGINE_TYPE(PlayerAnimatorController, CharacterAnimatorControllerBase)

public:
    Ref<engine::Animator> WeaponAnimator() const { return _weaponAnimator; }
    // Set by the weapon holder whenever it shows a weapon.
    void SetWeaponAnimator(Ref<engine::Animator> animator) { _weaponAnimator = std::move(animator); }

    // "Forward" on the weapon animator; the body animator does not take it.
    void SetForward(float forward) override;
    // Trigger "Kill" on the body animator.
    void Kill();

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<engine::Animator> _weaponAnimator;
};

}  // namespace game
