/*
 * Runs the base completion first, then marks the character as burning; the panic movement is
 * started only if it is an Enemy.
 */
#include "gameplay/weapons/effects/IgniterComponent.h"

#include "gameplay/characters/Enemy.h"

namespace game {

void IgniterComponent::DamageFinished() {
    WeaponIteractComponent::DamageFinished();
    Ref<HumanoidBase> character = Character();
    if (!character) return;
    character->SetIsBurning(true);
    if (auto* enemy = dynamic_cast<Enemy*>(character.Get())) enemy->SwitchableFirePanicMovement(true);
}

}  // namespace game
