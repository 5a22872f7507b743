/*
 * Passes the main body's speed to the animator in the physics step. EnemyMovement calls this
 * before setting its own velocity, so the animator gets the speed the body had on entering the
 * step.
 */
#include "gameplay/characters/movement/HumanoidMovementBase.h"

#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void HumanoidMovementBase::Initialize() {
    Super::Initialize();
    _humanoidCharacter = _character.As<HumanoidBase>();
}

void HumanoidMovementBase::FixedUpdate() {
    if (_isSlowDowning || !_humanoidCharacter || !_mainRigidbody) return;
    Ref<CharacterAnimatorControllerBase> animator = _humanoidCharacter->AnimatorControllerBase();
    if (!animator) return;
    Vector3 velocity = _mainRigidbody->velocity();
    // Falling must not read as running: (3, -10, 4) gives a speed of 5.
    velocity.y = 0;
    animator->SetForward(velocity.magnitude());
}

}  // namespace game
