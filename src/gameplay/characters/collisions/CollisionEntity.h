#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/puppet/MuscleCollisionBroadcaster.h"

namespace game {

class CharacterCollisionController;

// A body part that reports its contacts to the character's gatherer and gives projectiles the body nearest a hit.
class CollisionEntity : public Behaviour {
    ENGINE_TYPE(CollisionEntity, Behaviour)

public:
    Event<Ref<CollisionEntity>, const engine::Collision&> OnCollisionCollide;
    Event<Ref<CollisionEntity>, Ref<engine::Collider>> OnTriggerCollide;

    Ref<CharacterCollisionController> CharacterCollision() const { return _characterCollision; }
    Ref<engine::Rigidbody> Rigidbody() const { return _rigidbody; }
    // The puppet's muscle on this part, when the body is a puppet.
    Ref<engine::MuscleCollisionBroadcaster> Broadcaster() const { return _broadcaster; }
    bool HasBroadcaster() const { return static_cast<bool>(_broadcaster); }

    // The body of the part's list nearest the point (the first of equals), or the part's own without a list.
    Ref<engine::Rigidbody> NearestRigidbody(const Vector3& point) const;
    // A push from the puppet: the muscle's hit (unpinned by `unpin`, the force at the position); without a muscle, a
    // continuous force of a tenth of `force` on the part's body.
    void AddForce(float unpin, const Vector3& force, const Vector3& position);

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Ref<CharacterCollisionController> _characterCollision;
    bool _canSendCollisions = false;
    bool _canSendTriggerCollisions = false;
    Ref<engine::Rigidbody> _rigidbody;
    std::vector<Ref<engine::Rigidbody>> _childRigidbodies;
    Ref<engine::MuscleCollisionBroadcaster> _broadcaster;
};

}  // namespace game
