#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

class Collider;

// One point of a contact, seen from the collider that receives the callback: the normal points towards it.
class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, Collider* thisCollider,
                 Collider* otherCollider)
        : point_(point),
          normal_(normal),
          separation_(separation),
          thisCollider_(thisCollider),
          otherCollider_(otherCollider) {}

    const Vector3& point() const { return point_; }
    const Vector3& normal() const { return normal_; }
    // Negative while the shapes overlap.
    float separation() const { return separation_; }
    Collider* thisCollider() const { return thisCollider_.Get(); }
    Collider* otherCollider() const { return otherCollider_.Get(); }

private:
    Vector3 point_;
    Vector3 normal_;
    float separation_ = 0;
    Ref<Collider> thisCollider_;
    Ref<Collider> otherCollider_;
};

}  // namespace engine
