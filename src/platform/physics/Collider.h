#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderRecord;
class PhysicsWorld;
}  // namespace detail

// The shape of a scene object for physics. A collider without a body on its object belongs to the nearest body up
// its parents (a compound), else it is static. Its layer is its object's layer; the lossy scale of its transform
// scales the shape.
class Collider : public Behaviour {
    ENGINE_TYPE(Collider, Behaviour)

public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The world-space box around the shape, computed now from the transform (valid right after enabling).
    Bounds bounds() const { return ComputeBounds(); }
    // The nearest active body up the parents, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The point of the shape nearest to position; position itself when it is inside.
    Vector3 ClosestPoint(const Vector3& position) const { return ComputeClosestPoint(position); }

    void VisitFields(FieldVisitor& visitor) override;

    // Where the shape's own frame sits in the world: the transform's rotation, at its centre point.
    Quaternion shapeRotation() const;
    // |lossy scale|, the scale the shape is built with.
    Vector3 shapeScale() const;

protected:
    Collider() = default;
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AfterFieldsWritten() override { ShapeChanged(); }

    // Size, radius, mesh...: the physics shape is built again before the next query or step.
    void ShapeChanged();

    virtual Bounds ComputeBounds() const = 0;
    virtual Vector3 ComputeClosestPoint(const Vector3& position) const = 0;

private:
    friend class detail::PhysicsWorld;
    bool isTrigger_ = false;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
