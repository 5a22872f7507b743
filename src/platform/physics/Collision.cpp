/*
 * Holds one side's view of a contact and finds the other side's object on request. The body is
 * preferred to the collider, so for a compound the result is the body's object, not the child that
 * was hit.
 */
#include "platform/physics/Collision.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity, const Vector3& impulse,
                     std::vector<ContactPoint> contacts)
    : collider_(other),
      rigidbody_(otherBody),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse),
      contacts_(std::move(contacts)) {}

Transform* Collision::transform() const {
    if (Rigidbody* body = rigidbody()) return &body->transform();
    if (Collider* c = collider()) return &c->transform();
    return nullptr;
}

SceneObject* Collision::sceneObject() const {
    Transform* t = transform();
    // Null when neither the body nor the collider resolves.
    return t ? &t->sceneObject() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
    // Needed because the vector's operator[] does no range check of its own.
    if (index < 0 || index >= contactCount()) throw std::out_of_range("Collision::GetContact: index out of range");
    return contacts_[index];
}

}  // namespace engine
