// Joints: Bullet constraints between the bodies, built from the joint components.
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/WorldShared.h"

namespace engine::detail {

namespace {

// Columns x, y, z of a rotation whose first axis is `primary` and second lies in the plane of `secondary`.
Quaternion FrameRotation(const Vector3& primary, const Vector3& secondary) {
    Vector3 x = primary.normalized();
    if (x.sqrMagnitude() == 0) x = Vector3::right();
    Vector3 y = secondary - x * Vector3::Dot(secondary, x);
    if (y.sqrMagnitude() < 1e-8f) {
        Vector3 helper = std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward();
        y = helper - x * Vector3::Dot(helper, x);
    }
    y = y.normalized();
    Vector3 z = Vector3::Cross(x, y);
    btMatrix3x3 m(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btQuaternion q;
    m.getRotation(q);
    return FromBt(q);
}

JointKind KindOf(const Joint& joint) {
    if (dynamic_cast<const HingeJoint*>(&joint)) return JointKind::Hinge;
    if (dynamic_cast<const CharacterJoint*>(&joint)) return JointKind::Character;
    if (dynamic_cast<const ConfigurableJoint*>(&joint)) return JointKind::Configurable;
    return JointKind::Fixed;
}

}  // namespace

// ---- Joints ---------------------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.record_) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    record->kind = KindOf(joint);
    record->slot = joints_.size();
    joint.record_ = record.get();
    joints_.push_back(std::move(record));
    jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    JointRecord* record = joint.record_;
    if (!record) return;
    DropJoint(*record);
    joint.record_ = nullptr;
    SwapRemove(joints_, record->slot);
}

void PhysicsWorld::JointChanged(Joint& joint) {
    if (!joint.record_) return;
    DropJoint(*joint.record_);
    joint.record_->dirty = true;
    joint.record_->framed = false;
    jointsDirty_ = true;
}

void PhysicsWorld::DropJoint(JointRecord& j) {
    if (j.constraint && world_) world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
}

void PhysicsWorld::DropJointsOf(BodyRecord& body, bool keepFrames) {
    for (auto& j : joints_) {
        if (j->a == &body || j->b == &body) {
            DropJoint(*j);
            j->dirty = true;
            j->framed = j->framed && keepFrames;
            jointsDirty_ = true;
        }
    }
}

// The joint's frame where it stands now, in the frame of each body's transform (of the world without body B): the
// zero of its angles from here on.
void PhysicsWorld::MeasureFrames(JointRecord& j, const BodyRecord& a, const BodyRecord* other) {
    Joint& joint = *j.joint;
    const Transform& ta = a.body->transform();
    Vector3 axis = joint.axis().normalized();
    if (axis.sqrMagnitude() == 0) axis = Vector3::right();
    Vector3 secondary = Vector3::up();
    if (j.kind == JointKind::Character) secondary = static_cast<CharacterJoint&>(joint).swingAxis();
    if (j.kind == JointKind::Configurable) secondary = static_cast<ConfigurableJoint&>(joint).secondaryAxis();
    Quaternion frameRotation = FrameRotation(ta.rotation() * axis, ta.rotation() * secondary);
    if (j.kind == JointKind::Hinge) {
        // Bullet turns a hinge about the frame's Z axis.
        frameRotation = frameRotation * Quaternion::FromToRotation(Vector3::forward(), Vector3::right());
    }
    Vector3 anchorWorld = ta.TransformPoint(joint.anchor());
    Vector3 connectedWorld = anchorWorld;
    if (joint.autoConfigureConnectedAnchor()) {
        joint.connectedAnchor_ = other ? other->body->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
    } else {
        connectedWorld =
            other ? other->body->transform().TransformPoint(joint.connectedAnchor()) : joint.connectedAnchor();
    }
    auto poseOf = [&](const BodyRecord& b) { return btTransform(ToBt(BodyRotation(b)), ToBt(BodyPosition(b))); };
    j.localA = poseOf(a).inverse() * btTransform(ToBt(frameRotation), ToBt(anchorWorld));
    btTransform worldB(ToBt(frameRotation), ToBt(connectedWorld));
    j.localB = other ? poseOf(*other).inverse() * worldB : worldB;
}

void PhysicsWorld::BuildJoint(JointRecord& j) {
    DropJoint(j);
    Joint& joint = *j.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (!own || !own->record_) return;  // built when the body enters the simulation
    Rigidbody* connected = joint.connectedBody();
    BodyRecord* other = connected ? connected->record_ : nullptr;
    if (connected && !other) return;
    if (other == own->record_) return;
    j.dirty = false;
    BodyRecord& a = *own->record_;

    if (!j.framed) MeasureFrames(j, a, other);
    j.framed = true;
    // Bullet's frames are relative to the centres of mass.
    btTransform frameA = btTransform(btQuaternion::getIdentity(), ToBt(-a.centerOfMass)) * j.localA;
    btTransform frameB =
        other ? btTransform(btQuaternion::getIdentity(), ToBt(-other->centerOfMass)) * j.localB : j.localB;
    btRigidBody& rbB = other ? *other->rb : btTypedConstraint::getFixedBody();

    std::unique_ptr<btTypedConstraint> constraint;
    switch (j.kind) {
    case JointKind::Hinge: {
        auto* h = static_cast<HingeJoint*>(&joint);
        auto c = std::make_unique<btHingeConstraint>(*a.rb, rbB, frameA, frameB);
        if (h->useLimits()) c->setLimit(h->limits().min * Mathf::Deg2Rad, h->limits().max * Mathf::Deg2Rad);
        if (h->useMotor())
            c->enableAngularMotor(true, h->motor().targetVelocity * Mathf::Deg2Rad,
                                  h->motor().force * Engine::Instance().timeState().fixedDeltaTime);
        constraint = std::move(c);
        break;
    }
    case JointKind::Character: {
        auto* ch = static_cast<CharacterJoint*>(&joint);
        auto c = std::make_unique<btConeTwistConstraint>(*a.rb, rbB, frameA, frameB);
        float twist = std::max(std::fabs(ch->lowTwistLimit().limit), std::fabs(ch->highTwistLimit().limit));
        // Bullet's first swing span turns about the frame's Z axis, the second about Y (the swing axis).
        c->setLimit(std::fabs(ch->swing2Limit().limit) * Mathf::Deg2Rad,
                    std::fabs(ch->swing1Limit().limit) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
        constraint = std::move(c);
        break;
    }
    case JointKind::Configurable: {
        auto* cj = static_cast<ConfigurableJoint*>(&joint);
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a.rb, rbB, frameA, frameB, RO_XYZ);
        ConfigurableJointMotion motions[6] = {cj->xMotion(),        cj->yMotion(),        cj->zMotion(),
                                              cj->angularXMotion(), cj->angularYMotion(), cj->angularZMotion()};
        float linear = std::fabs(cj->linearLimit().limit);
        float lows[6] = {-linear,
                         -linear,
                         -linear,
                         cj->lowAngularXLimit().limit * Mathf::Deg2Rad,
                         -std::fabs(cj->angularYLimit().limit) * Mathf::Deg2Rad,
                         -std::fabs(cj->angularZLimit().limit) * Mathf::Deg2Rad};
        float highs[6] = {linear,
                          linear,
                          linear,
                          cj->highAngularXLimit().limit * Mathf::Deg2Rad,
                          std::fabs(cj->angularYLimit().limit) * Mathf::Deg2Rad,
                          std::fabs(cj->angularZLimit().limit) * Mathf::Deg2Rad};
        for (int i = 0; i < 6; ++i) {
            float low = 0, high = 0;
            if (motions[i] == ConfigurableJointMotion::Limited) low = lows[i], high = highs[i];
            if (motions[i] == ConfigurableJointMotion::Free) low = 1, high = -1;  // lower above upper: free
            c->setLimit(i, low, high);
        }
        const JointDrive* drives[6] = {&cj->xDrive(),        &cj->yDrive(),         &cj->zDrive(),
                                       &cj->angularXDrive(), &cj->angularYZDrive(), &cj->angularYZDrive()};
        for (int i = 0; i < 6; ++i) {
            if (motions[i] == ConfigurableJointMotion::Locked) continue;
            const JointDrive& d = *drives[i];
            if (d.positionSpring <= 0 && d.positionDamper <= 0) continue;
            c->enableSpring(i, true);
            c->setStiffness(i, d.positionSpring);
            c->setDamping(i, d.positionDamper);
            c->setEquilibriumPoint(i, i < 3 ? cj->targetPosition()[i] : 0.0f);
        }
        constraint = std::move(c);
        break;
    }
    case JointKind::Fixed:
        constraint = std::make_unique<btFixedConstraint>(*a.rb, rbB, frameA, frameB);
        break;
    }
    float limit = std::min(joint.breakForce(), joint.breakTorque());
    if (std::isfinite(limit))
        constraint->setBreakingImpulseThreshold(limit * Engine::Instance().timeState().fixedDeltaTime);
    world_->addConstraint(constraint.get(), !joint.enableCollision());
    j.constraint = std::move(constraint);
    j.a = &a;
    j.b = other;
}

void PhysicsWorld::BreakJoints() {
    broken_.clear();
    for (auto& j : joints_)
        if (j->constraint && !j->constraint->isEnabled()) broken_.push_back(j->joint);
    for (Joint* joint : broken_) {
        DropJoint(*joint->record_);
        joint->record_->dirty = false;
        Destroy(*joint);
    }
}

}  // namespace engine::detail
