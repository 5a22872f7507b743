/*
 * Guards a humanoid's animator so that calls without one do nothing, and leaves the attack, punch
 * and forward reactions to derived classes.
 */
#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"

#include "gameplay/characters/HumanoidBase.h"

namespace game {

float CharacterAnimatorControllerBase::Speed() const {
    return _animator ? _animator->speed() : 0;
}

void CharacterAnimatorControllerBase::SetSpeed(float value) {
    if (_animator) _animator->SetSpeed(value);
}

void CharacterAnimatorControllerBase::Initialize() {
    // Needed when the component is used again after a derived Dispose or SwitchActivity(false) has
    // disabled the animator.
    if (_animator) _animator->SetEnabled(true);
}

void CharacterAnimatorControllerBase::SwitchActivity(bool isActive) {
    if (_animator) _animator->SetEnabled(isActive);
}

void CharacterAnimatorControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_animator", _animator);
    v("_character", _character);
}

}  // namespace game
