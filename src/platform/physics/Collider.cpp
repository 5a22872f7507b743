/*
 * Ties a collider's life cycle to the physics world: enabling adds it, while disabling,
 * destruction and the destructor remove it. While record_ is null, a new trigger flag or shape is
 * only stored and the world is not told.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Without a record there is nothing to remove, so the engine is not reached for.
    if (record_) Engine::Instance().physics().world().RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (record_) Engine::Instance().physics().world().ColliderKindChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Quaternion Collider::shapeRotation() const {
    return transform().rotation();
}

// Mirrored scales count by magnitude: (-2, 1, 1) gives (2, 1, 1), so derived shapes keep
// non-negative extents.
Vector3 Collider::shapeScale() const {
    Vector3 s = transform().lossyScale();
    return Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

void Collider::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("isTrigger", isTrigger_);
}

void Collider::OnEnable() {
    Engine::Instance().physics().world().AddCollider(*this);
}

void Collider::OnDisable() {
    Engine::Instance().physics().world().RemoveCollider(*this);
}

void Collider::OnDestroy() {
    Engine::Instance().physics().world().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (record_) Engine::Instance().physics().world().ColliderShapeChanged(*this);
}

}  // namespace engine
