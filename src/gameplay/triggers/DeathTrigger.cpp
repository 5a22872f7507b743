/*
 * Kills an entering enemy through its health component; an enemy without one is left alone.
 */
#include "gameplay/triggers/DeathTrigger.h"

#include "gameplay/characters/Enemy.h"

namespace game {

void DeathTrigger::EnemyCharacterTrigger(Enemy& character) {
    TriggerBase::EnemyCharacterTrigger(character);
    if (auto health = character.HealthComponent()) health->Kill(DamageType::Default, false);
}

}  // namespace game
