#pragma once

#include <vector>

#include "gameplay/characters/collisions/CollisionEntity.h"

namespace game {

class CharacterBase;

// Gathers the contacts of a character's body parts into character events: each reporting part raises its own.
class CharacterCollisionController : public Behaviour {
    ENGINE_TYPE(CharacterCollisionController, Behaviour)

public:
    Event<const engine::Collision&> OnCharacterCollisionEnter;
    Event<Ref<engine::Collider>> OnCharacterTriggerEnter;

    virtual void Initialize();
    virtual void Dispose();

    Ref<CharacterBase> Character() const { return _character; }

    void VisitFields(FieldVisitor& v) override;

private:
    void EntityOnCollisionCollide(Ref<CollisionEntity> source, const engine::Collision& collision);
    void EntityOnTriggerCollide(Ref<CollisionEntity> source, Ref<engine::Collider> other);

    Ref<CharacterBase> _character;
    std::vector<Ref<CollisionEntity>> _entities;
};

}  // namespace game
