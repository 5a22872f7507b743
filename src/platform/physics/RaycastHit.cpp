/*
 * Fixes the hit's body from its collider at construction, so a later change of the collider's
 * attachment leaves this hit as it was.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

RaycastHit::RaycastHit(const Vector3& point, const Vector3& normal, float distance, Collider* collider)
    : point_(point),
      normal_(normal),
      distance_(distance),
      collider_(collider),
      rigidbody_(collider ? collider->attachedRigidbody() : nullptr) {}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return &body->transform();
    if (Collider* c = collider()) return &c->transform();
    // Reached when the hit was built without a collider.
    return nullptr;
}

}  // namespace engine
