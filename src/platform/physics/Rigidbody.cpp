/*
 * Keeps a body's settings in its own fields and, while the body is registered, works on a Bullet
 * rigid body through record_. PhysicsWorld sets record_ in AddBody and clears it in RemoveBody and
 * Reset, so a null record_ means the body is out of the simulation. Setters store the value and
 * call ApplySettings where Bullet holds a copy of it. Velocities are read from Bullet while there
 * is a record and from the fields otherwise. Poses go through the transform, or wait in the record
 * as a move.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {

detail::PhysicsWorld& World() {
    return Engine::Instance().physics().world();
}
btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Physics resets clear record_, so a body that outlives its record does not ask the engine for
    // a world here.
    if (record_) World().RemoveBody(*this);
}

// ---- Mass and settings ----------------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    if (!AcceptsField(*this, "mass", mass, FieldRules::FinitePositive)) return;
    mass_ = mass;
    ApplySettings();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (record_) return FromBt(record_->rb->getCenterOfMassPosition());
    return transform().position();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // A real change makes BodySettingsChanged take the Bullet body out of the world and add it
    // again, so an unchanged value stops here.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    // No ApplySettings call here or for angular drag and the two limits below: ApplyBodySettings
    // copies none of them to Bullet.
    if (AcceptsField(*this, "drag", drag, FieldRules::FiniteZeroOrMore)) drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (AcceptsField(*this, "angularDrag", drag, FieldRules::FiniteZeroOrMore)) angularDrag_ = drag;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Bits outside FreezeAll are dropped, because ApplyBodySettings detects a fully frozen body by
    // comparing for equality with FreezeAll.
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    ApplySettings();
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (AcceptsField(*this, "maxAngularVelocity", value, FieldRules::ZeroOrMore)) maxAngularVelocity_ = value;
}

void Rigidbody::SetMaxDepenetrationVelocity(float value) {
    if (AcceptsField(*this, "maxDepenetrationVelocity", value, FieldRules::ZeroOrMore))
        maxDepenetrationVelocity_ = value;
}

void Rigidbody::ApplySettings() {
    if (record_) World().BodySettingsChanged(*this);
}

// ---- Motion ---------------------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return record_ ? FromBt(record_->rb->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!Finite(velocity)) return;
    // Stored even while Bullet holds the live value; RemoveBody overwrites it with the velocity
    // the body has on leaving.
    velocity_ = velocity;
    if (!record_) return;
    // The linear factor is 0 on a frozen axis and 1 on a free one, so (3, 4, 0) with
    // FreezePositionY reaches Bullet as (3, 0, 0).
    btRigidBody& rb = *record_->rb;
    // Bullet honours frozen axes for forces only; a set velocity must respect them too.
    rb.setLinearVelocity(ToBt(velocity) * rb.getLinearFactor());
    if (IsSleeping()) WakeUp();
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? FromBt(record_->rb->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!Finite(velocity)) return;
    angularVelocity_ = velocity;
    if (!record_) return;
    btRigidBody& rb = *record_->rb;
    rb.setAngularVelocity(ToBt(velocity) * rb.getAngularFactor());
    if (IsSleeping()) WakeUp();
}

Vector3 Rigidbody::position() const {
    // A transform write that the simulation has not taken in yet wins over the record, so a read
    // right after SetPosition gives the new place, not the old one.
    if (!record_ || transform().hasChanged()) return transform().position();
    return World().BodyPosition(*record_);
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (Finite(position)) transform().SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    if (!record_ || transform().hasChanged()) return transform().rotation();
    return World().BodyRotation(*record_);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) return;
    // The move waits in the record, so a second call before the step replaces the first. Without a
    // record there is no step to wait for and the transform is written now.
    if (record_)
        record_->movePosition = position;
    else
        transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (record_)
        record_->moveRotation = rotation.normalized();
    else
        transform().SetRotation(rotation);
}

// ---- Forces ---------------------------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!record_ || isKinematic_ || !Finite(force)) return;
    btRigidBody& rb = *record_->rb;
    // Bullet divides forces and impulses by the mass, so the two modes that ignore mass multiply
    // by it first: with mass 2, a VelocityChange of 3 becomes an impulse of 6 and adds 3 to the
    // velocity.
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            rb.applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rb.applyCentralImpulse(ToBt(force * mass_));
            break;
    }
    // A zero force gets this far too and wakes a sleeping body.
    if (IsSleeping()) WakeUp();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    // Kinematic bodies must leave before inertiaTimes is used: ApplyBodySettings gives them zero
    // mass and inertia, and their zero inverse tensor cannot be inverted.
    if (!record_ || isKinematic_ || !Finite(torque)) return;
    btRigidBody& rb = *record_->rb;
    // The world inertia turns angular accelerations and velocity changes into torques and angular impulses.
    auto inertiaTimes = [&](const Vector3& v) { return rb.getInvInertiaTensorWorld().inverse() * ToBt(v); };
    // With a moment of inertia of 2 about an axis, an angular acceleration of 3 becomes a torque
    // of 6, which Bullet divides by 2 again.
    switch (mode) {
        case ForceMode::Force:
            rb.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            rb.applyTorque(inertiaTimes(torque));
            break;
        case ForceMode::Impulse:
            rb.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            rb.applyTorqueImpulse(inertiaTimes(torque));
            break;
    }
    if (IsSleeping()) WakeUp();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!record_ || isKinematic_ || !Finite(force) || !Finite(position)) return;
    btRigidBody& rb = *record_->rb;
    // Bullet takes the point relative to the centre of mass, in world axes.
    btVector3 arm = ToBt(position) - rb.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rb.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            rb.applyForce(ToBt(force * mass_), arm);
            break;
        case ForceMode::Impulse:
            rb.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            rb.applyImpulse(ToBt(force * mass_), arm);
            break;
    }
    if (IsSleeping()) WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // Written as !(radius >= 0) so that NaN is refused along with negative radii.
    if (!record_ || isKinematic_ || !std::isfinite(force) || !Finite(position) || !(radius >= 0)) return;
    Vector3 center = worldCenterOfMass();
    float distance = Vector3::Distance(center, position);
    if (radius > 0 && distance > radius) return;
    // The distance runs to the real blast point, not the lowered one. With radius 10 and distance
    // 4 the falloff is 0.6, so a force of 100 pushes with 60. The test on radius also avoids a
    // division by zero.
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // The upwards modifier moves the blast below the body, so it throws things up as well as away.
    Vector3 away = center - (position - Vector3::up() * upwardsModifier);
    Vector3 direction = away.normalized();
    // The centre lies exactly on the lowered blast point, so no direction leads away from it.
    if (direction.sqrMagnitude() == 0) direction = Vector3::up();
    AddForce(direction * (force * falloff), mode);
}

// ---- Sleep ----------------------------------------------------------------------------------------------------

void Rigidbody::Sleep() {
    if (!record_) return;
    btRigidBody& rb = *record_->rb;
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    // Forced, because Bullet's plain setActivationState does not leave DISABLE_DEACTIVATION, the
    // state that awake bodies are kept in.
    rb.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // In this state Bullet does not put the body to sleep by itself once it comes to rest.
    if (record_) record_->rb->forceActivationState(DISABLE_DEACTIVATION);
}

bool Rigidbody::IsSleeping() const {
    return record_ && record_->rb->getActivationState() == ISLAND_SLEEPING;
}

// ---- Life cycle -----------------------------------------------------------------------------------------------

void Rigidbody::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor("mass", mass_);
    visitor("drag", drag_);
    visitor("angularDrag", angularDrag_);
    visitor("useGravity", useGravity_);
    visitor("isKinematic", isKinematic_);
    visitor("constraints", constraints_);
    visitor("maxAngularVelocity", maxAngularVelocity_);
    visitor("maxDepenetrationVelocity", maxDepenetrationVelocity_);
}

void Rigidbody::AfterFieldsWritten() {
    // The setters' rules, applied to what was written past them.
    KeepFieldValid(*this, "mass", mass_, kDefaultMass, FieldRules::FinitePositive);
    KeepFieldValid(*this, "drag", drag_, kDefaultDrag, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "angularDrag", angularDrag_, kDefaultAngularDrag, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "maxAngularVelocity", maxAngularVelocity_, kDefaultMaxAngularVelocity,
                   FieldRules::ZeroOrMore);
    KeepFieldValid(*this, "maxDepenetrationVelocity", maxDepenetrationVelocity_, kDefaultMaxDepenetrationVelocity,
                   FieldRules::ZeroOrMore);
    constraints_ = constraints_ & RigidbodyConstraints::FreezeAll;
    // A kinematic flag written through the visitor takes effect here as well, since
    // BodySettingsChanged compares it with the record's own copy.
    ApplySettings();
}

void Rigidbody::OnEnable() {
    World().AddBody(*this);
}

void Rigidbody::OnDisable() {
    World().RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    // If OnDisable has already removed the body, RemoveBody finds no record and returns.
    World().RemoveBody(*this);
}

}  // namespace engine
