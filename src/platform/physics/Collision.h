#pragma once

#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// A contact between two colliders, as the collider (or body) that receives the callback sees it: "other" is the far
// side. relativeVelocity is the other body's velocity minus this one's, taken before the step resolved the contact.
class Collision {
public:
    Collision() = default;
    Collision(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity, const Vector3& impulse,
              std::vector<ContactPoint> contacts);

    Collider* collider() const { return collider_.Get(); }
    // The other collider's body, or null when it is static.
    Rigidbody* rigidbody() const { return rigidbody_.Get(); }
    // The other body's transform, else the other collider's.
    Transform* transform() const;
    SceneObject* sceneObject() const;

    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    // Total impulse the step applied to this side to resolve the contact.
    const Vector3& impulse() const { return impulse_; }

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    // Out of range throws std::out_of_range.
    const ContactPoint& GetContact(int index) const;
    std::span<const ContactPoint> contacts() const { return contacts_; }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
