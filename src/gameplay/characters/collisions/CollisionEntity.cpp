/*
 * Stands between the physics callbacks of one body part and the character. Contacts go out through
 * its two events, each behind its own switch, and CharacterCollisionController picks them up.
 * Pushes come in through AddForce, which takes the muscle when there is one and the plain
 * rigidbody otherwise.
 */
#include "gameplay/characters/collisions/CollisionEntity.h"

#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "platform/physics/ForceMode.h"

namespace game {

namespace {

// Without a muscle the puppet's push reaches the plain body at this share.
constexpr float PlainBodyForceShare = 0.1f;

}  // namespace

Ref<engine::Rigidbody> CollisionEntity::NearestRigidbody(const Vector3& point) const {
    Ref<engine::Rigidbody> nearest;
    float nearestDistance = 0;
    for (const Ref<engine::Rigidbody>& body : _childRigidbodies) {
        if (!body) continue;
        const float distance = Vector3::Distance(body->position(), point);
        // The first live body is taken whatever its distance, since nearestDistance starts at 0
        // and nothing is below that. With distances 2, 0.5 and 0.5 the second body wins.
        if (!nearest || distance < nearestDistance) {
            nearest = body;
            nearestDistance = distance;
        }
    }
    // Also reached when the list holds nothing but empty entries; the result is null if the part
    // has no body of its own.
    return nearest ? nearest : _rigidbody;
}

void CollisionEntity::AddForce(float unpin, const Vector3& force, const Vector3& position) {
    if (_broadcaster) {
        // The muscle gets the force in full; a plain body would get 50 out of 500, and neither
        // unpin nor position plays a part there.
        _broadcaster->Hit(unpin, force, position);
    } else if (_rigidbody) _rigidbody->AddForce(force * PlainBodyForceShare, engine::ForceMode::Force);
}

void CollisionEntity::OnCollisionEnter(const engine::Collision& collision) {
    // Both switches start false, so a part stays silent until its fields enable it.
    if (_canSendCollisions) OnCollisionCollide.Invoke(Ref<CollisionEntity>(this), collision);
}

void CollisionEntity::OnTriggerEnter(engine::Collider& other) {
    if (_canSendTriggerCollisions) OnTriggerCollide.Invoke(Ref<CollisionEntity>(this), Ref<engine::Collider>(&other));
}

void CollisionEntity::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_characterCollision", _characterCollision);
    v("_canSendCollisions", _canSendCollisions);
    v("_canSendTriggerCollisions", _canSendTriggerCollisions);
    v("_rigidbody", _rigidbody);
    v("_childRigidbodies", _childRigidbodies);
    v("_broadcaster", _broadcaster);
}

}  // namespace game
