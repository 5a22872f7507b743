#pragma once

#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointRecord;
class PhysicsWorld;
}  // namespace detail

// Ties the body on its object to connectedBody (or to the world when there is none). The anchor is in this object's
// local space; with autoConfigureConnectedAnchor the connected anchor is taken where the anchor stands when the
// joint is built. A joint whose force exceeds breakForce is destroyed. Changes rebuild the joint before the next step,
// except those of the anchors: they move the built joint's ends in place, so its reference pose (the zero of its
// limits and drives) is kept.
class Joint : public Component {
    ENGINE_TYPE(Joint, Component)

public:
    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    // With autoConfigureConnectedAnchor the connected anchor moves with it to where the new anchor stands.
    void SetAnchor(const Vector3& anchor);
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    // In the connected body's space (the world's without one). With autoConfigureConnectedAnchor a built joint takes
    // it from the anchor again, so a rope sets it with that off.
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Local space of this object; a zero axis counts as +X.
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    float breakForce() const { return breakForce_; }
    // Infinite: unbreakable. Negative or NaN: an error, and the value stays (from content: its default).
    void SetBreakForce(float force);
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // Built in the simulation now (false while a body is missing or inactive).
    bool isBuilt() const;

    void VisitFields(FieldVisitor& visitor) override;

    // The rotation whose X column is `primary` and whose Y column is `secondary` made square to it (any square
    // direction when they are parallel): a joint's frame in its object's space.
    static Quaternion FrameRotation(const Vector3& primary, const Vector3& secondary);

protected:
    Joint() = default;
    ~Joint() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AfterFieldsWritten() override;

    // Settings changed: the constraint is built again before the next step.
    void Changed();
    detail::JointRecord* record() const { return record_; }

private:
    friend class detail::PhysicsWorld;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_ = Vector3::zero();
    Vector3 connectedAnchor_ = Vector3::zero();
    Vector3 axis_ = Vector3::right();
    bool autoConfigureConnectedAnchor_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    detail::JointRecord* record_ = nullptr;
};

}  // namespace engine
