/*
 * Holds the settings common to the joints and passes their changes to the physics world. Enabling
 * registers the joint there; disabling or destroying removes it. The link between the two is
 * record_: while it is null, setters only store their value, and once it is set they also notify
 * the world. Work is deferred by a dirty mark on the record, which isBuilt() resolves on demand.
 */
#include "platform/physics/Joint.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {
detail::PhysicsWorld& World() {
    return Engine::Instance().physics().world();
}
}  // namespace

Joint::~Joint() {
    // A joint without a record never reaches for the engine here, so it can be destroyed without a
    // world lookup.
    if (record_) World().RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    if (record_) World().JointAnchorsChanged(*this);
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    if (record_) World().JointAnchorsChanged(*this);
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Changed();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    Changed();
}

void Joint::SetBreakForce(float force) {
    if (!AcceptsField(*this, "breakForce", force, FieldRules::ZeroOrMore)) return;
    breakForce_ = force;
    Changed();
}

void Joint::SetBreakTorque(float torque) {
    if (!AcceptsField(*this, "breakTorque", torque, FieldRules::ZeroOrMore)) return;
    breakTorque_ = torque;
    Changed();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}

bool Joint::isBuilt() const {
    // A dirty record may still hold the constraint of the old settings, so the world is synced
    // before answering. record_ is read again afterwards because the sync may have changed it.
    if (record_ && record_->dirty) World().Sync();
    return record_ && record_->constraint;
}

Quaternion Joint::FrameRotation(const Vector3& primary, const Vector3& secondary) {
    Vector3 x = primary.normalized();
    if (x.sqrMagnitude() == 0) x = Vector3::right();
    // Take away the part of secondary that lies along x. What remains is square to x, and nearly
    // zero when the two are parallel.
    Vector3 y = secondary - x * Vector3::Dot(secondary, x);
    if (y.sqrMagnitude() < 1e-8f) {
        // The helper must not be parallel to x either, so forward replaces up once x is close to
        // vertical. With both inputs along +Y, x.y is 1, the helper is (0, 0, 1), and it becomes y
        // unchanged.
        Vector3 helper = std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward();
        y = helper - x * Vector3::Dot(helper, x);
    }
    y = y.normalized();
    // Turning right onto x and up onto y takes forward onto x cross y.
    return Quaternion::LookRotation(Vector3::Cross(x, y), y);
}

void Joint::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor("connectedBody", connectedBody_);
    visitor("anchor", anchor_);
    visitor("connectedAnchor", connectedAnchor_);
    visitor("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    visitor("axis", axis_);
    visitor("breakForce", breakForce_);
    visitor("breakTorque", breakTorque_);
    visitor("enableCollision", enableCollision_);
}

void Joint::OnEnable() {
    World().AddJoint(*this);
}

void Joint::OnDisable() {
    World().RemoveJoint(*this);
}

void Joint::OnDestroy() {
    World().RemoveJoint(*this);
}

void Joint::AfterFieldsWritten() {
    // The written value has already replaced the old one, so a bad one falls back to unbreakable
    // rather than to its predecessor. One Changed() then covers whatever fields were written.
    constexpr float kUnbreakable = std::numeric_limits<float>::infinity();
    KeepFieldValid(*this, "breakForce", breakForce_, kUnbreakable, FieldRules::ZeroOrMore);
    KeepFieldValid(*this, "breakTorque", breakTorque_, kUnbreakable, FieldRules::ZeroOrMore);
    Changed();
}

void Joint::Changed() {
    if (record_) World().JointChanged(*this);
}

}  // namespace engine
