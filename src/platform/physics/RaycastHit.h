#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a query. transform() is the hit body's transform, else the collider's.
class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(const Vector3& point, const Vector3& normal, float distance, Collider* collider);

    const Vector3& point() const { return point_; }
    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }
    Collider* collider() const { return collider_.Get(); }
    Rigidbody* rigidbody() const { return rigidbody_.Get(); }
    Transform* transform() const;

private:
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0;
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
};

}  // namespace engine
