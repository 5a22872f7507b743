/*
 * Subscribes to the contact events of the CollisionEntity parts below this object and passes them
 * on as events of the whole character. Initialize builds the list of parts and Dispose undoes it,
 * so the two work on the same entries. The relay drops the reporting part and forwards just the
 * contact.
 */
#include "gameplay/characters/collisions/CharacterCollisionController.h"

#include "gameplay/characters/CharacterBase.h"

namespace game {

void CharacterCollisionController::Initialize() {
    // Dropping the old subscriptions first lets Initialize run again without a part being heard
    // twice.
    Dispose();
    for (CollisionEntity* entity : GetComponentsInChildren<CollisionEntity>(true)) {
        _entities.emplace_back(entity);
        entity->OnCollisionCollide.Add(this, &CharacterCollisionController::EntityOnCollisionCollide);
        entity->OnTriggerCollide.Add(this, &CharacterCollisionController::EntityOnTriggerCollide);
    }
}

void CharacterCollisionController::Dispose() {
    for (const Ref<CollisionEntity>& entity : _entities) {
        // A part may have been destroyed since Initialize; its entry is then empty and has nothing
        // to unsubscribe.
        if (!entity) continue;
        entity->OnCollisionCollide.Remove(this, &CharacterCollisionController::EntityOnCollisionCollide);
        entity->OnTriggerCollide.Remove(this, &CharacterCollisionController::EntityOnTriggerCollide);
    }
    _entities.clear();
}

// Contacts are not merged: three parts hitting the floor raise the character event three times.
void CharacterCollisionController::EntityOnCollisionCollide(Ref<CollisionEntity>, const engine::Collision& collision) {
    OnCharacterCollisionEnter.Invoke(collision);
}

void CharacterCollisionController::EntityOnTriggerCollide(Ref<CollisionEntity>, Ref<engine::Collider> other) {
    OnCharacterTriggerEnter.Invoke(other);
}

void CharacterCollisionController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
}

}  // namespace game
