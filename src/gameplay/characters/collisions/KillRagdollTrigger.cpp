/*
 * Follows the chain from a touching collider to its CollisionEntity, gatherer, character and
 * health, and kills at the end of it. A missing link ends the walk quietly.
 */
#include "gameplay/characters/collisions/KillRagdollTrigger.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "framework/core/utils/LayersNames.h"
#include "platform/core/Layers.h"

namespace game {

void KillRagdollTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().layer() != engine::Layers::NameToLayer(LayersNames::Ragdoll)) return;
    auto* entity = other.GetComponent<CollisionEntity>();
    Ref<CharacterCollisionController> gatherer = entity ? entity->CharacterCollision() : nullptr;
    Ref<CharacterBase> character = gatherer ? gatherer->Character() : nullptr;
    // Several parts of one body can enter in turn; those that arrive once the character is dead
    // change nothing.
    if (!character || !character->IsAlive()) return;
    if (Ref<HealthComponent> health = character->HealthComponent()) health->Kill(DamageType::Default, true);
}

}  // namespace game
