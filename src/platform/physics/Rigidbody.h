#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace engine {

namespace detail {
struct BodyRecord;
class PhysicsWorld;
}  // namespace detail

// A simulated body. The colliders on its object and below it (down to the next body) form its shape. Dynamic bodies
// write their transforms back after each step; kinematic ones follow their transforms. A transform write moves the
// body at once and keeps its velocity. Bodies never fall asleep unless Sleep() is called.
class Rigidbody final : public Component {
    ENGINE_TYPE(Rigidbody, Component)

public:
    Rigidbody() = default;
    ~Rigidbody() override;

    // Mass properties
    float mass() const { return mass_; }
    // Zero, negative or not finite: an error naming the object, and the mass stays. Each setting's rule holds for
    // content too (a bad value is its error, and the setting keeps its default).
    void SetMass(float mass);
    Vector3 worldCenterOfMass() const;

    // Kinds and settings
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    float drag() const { return drag_; }
    // Negative or not finite: an error, and the drag stays (as for angularDrag).
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Negative or NaN: an error, and the value stays; infinite is no limit.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value);
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    void SetMaxDepenetrationVelocity(float value);

    // Motion
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world space.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Kinematic bodies move there during the next step (pushing what is in the way); dynamic ones are placed there
    // at its start.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Forces (ignored by kinematic bodies and by bodies not in the simulation)
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from position (lifted by upwardsModifier below it), fading linearly to nothing at radius (a
    // radius of 0 pushes at full force everywhere). Bodies farther than radius are not touched.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Sleep
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AfterFieldsWritten() override;

private:
    friend class detail::PhysicsWorld;
    void ApplySettings();

    static constexpr float kDefaultMass = 1;
    static constexpr float kDefaultDrag = 0;
    static constexpr float kDefaultAngularDrag = 0.05f;
    static constexpr float kDefaultMaxAngularVelocity = 7;
    static constexpr float kDefaultMaxDepenetrationVelocity = 1e10f;

    float mass_ = kDefaultMass;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = kDefaultDrag;
    float angularDrag_ = kDefaultAngularDrag;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
    float maxDepenetrationVelocity_ = kDefaultMaxDepenetrationVelocity;
    // Kept while the body is out of the simulation, handed to it when it enters.
    Vector3 velocity_ = Vector3::zero();
    Vector3 angularVelocity_ = Vector3::zero();
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine
