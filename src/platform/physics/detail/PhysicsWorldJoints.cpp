// Joints: Bullet constraints between the bodies, built from the joint components.
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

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

// Axis times angle (radians) of a rotation, the short way round.
btVector3 RotationVector(const btQuaternion& rotation) {
    btQuaternion q = rotation.getW() < 0 ? -rotation : rotation;
    btVector3 v(q.x(), q.y(), q.z());
    float sinHalf = v.length();
    if (sinHalf < 1e-9f) return v * 2;
    return v * (2 * std::atan2(sinHalf, q.getW()) / sinHalf);
}

// Bullet's 6-dof constraint with the joint's drives as more rows of the same solve. Each row is a spring-damper along
// one axis whose impulse is bounded by the drive's maximum force: implicit (a soft constraint: a target speed and a
// compliance) where it is stiff against the bodies it moves, so it stays stable at any step; explicit where it is
// soft, the only regime in which Bullet's iterations would not converge on a soft row. Solved together with gravity
// and the joint's locks, it holds a load with exactly its stiffness and never pushes harder than allowed. Bullet's
// own springs have no force bound and spring each Euler angle apart.
class DrivenConstraint : public btGeneric6DofSpring2Constraint {
public:
    DrivenConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB,
                     const ConfigurableJoint& joint)
        : btGeneric6DofSpring2Constraint(a, b, frameA, frameB, RO_XYZ), joint_(joint) {}

    void getInfo1(btConstraintInfo1* info) override {
        btGeneric6DofSpring2Constraint::getInfo1(info);
        ownRows_ = info->m_numConstraintRows;
        driven_ = 0;
        for (int axis = 0; axis < 6; ++axis) {
            const JointDrive& d = Drive(axis);
            if (Motion(axis) != ConfigurableJointMotion::Locked && (d.positionSpring > 0 || d.positionDamper > 0))
                driven_ |= 1 << axis;
        }
        info->m_numConstraintRows += std::popcount(driven_);
    }

    void getInfo2(btConstraintInfo2* info) override {
        btGeneric6DofSpring2Constraint::getInfo2(info);
        if (!driven_) return;
        btRigidBody& a = getRigidBodyA();
        btRigidBody& b = getRigidBodyB();
        btTransform fa = a.getCenterOfMassTransform() * getFrameOffsetA();
        btTransform fb = b.getCenterOfMassTransform() * getFrameOffsetB();
        float dt = 1 / info->fps;
        // Linear: this body's anchor from the connected one, in the connected frame; angular: the turn from the
        // target to this body's frame, in this body's frame.
        btVector3 ra = fa.getOrigin() - a.getCenterOfMassPosition();
        btVector3 rb = fa.getOrigin() - b.getCenterOfMassPosition();
        btVector3 offset =
            fb.getBasis().transpose() * (fa.getOrigin() - fb.getOrigin()) - ToBt(joint_.targetPosition());
        btQuaternion target = fb.getRotation() * ToBt(joint_.targetRotation());
        btVector3 turn = fa.getBasis().transpose() * RotationVector(fa.getRotation() * target.inverse());
        int row = ownRows_;
        for (int axis = 0; axis < 6; ++axis) {
            if (!(driven_ & (1 << axis))) continue;
            int at = row++ * info->rowskip;
            bool linear = axis < 3;
            btVector3 n = linear ? fb.getBasis().getColumn(axis) : fa.getBasis().getColumn(axis - 3);
            btVector3 angularA = linear ? ra.cross(n) : n;
            btVector3 angularB = linear ? -rb.cross(n) : -n;
            float inverseMass = angularA.dot(a.getInvInertiaTensorWorld() * angularA) +
                                angularB.dot(b.getInvInertiaTensorWorld() * angularB);
            btVector3 linearA = linear ? n : btVector3(0, 0, 0);
            if (linear) inverseMass += a.getInvMass() + b.getInvMass();
            for (int i = 0; i < 3; ++i) {
                info->m_J1linearAxis[at + i] = linearA[i];
                info->m_J2linearAxis[at + i] = -linearA[i];
                info->m_J1angularAxis[at + i] = angularA[i];
                info->m_J2angularAxis[at + i] = angularB[i];
            }
            const JointDrive& d = Drive(axis);
            float bound = d.maximumForce * dt;
            float error = linear ? offset[axis] : turn[axis - 3];
            float softness = d.positionSpring * dt + d.positionDamper;
            // Against the inertia the row moves, a drive is stiff when its force over one step would stop it (and
            // more) within the step.
            float stiffness = dt * softness * inverseMass;
            if (stiffness >= 2) {
                // Implicit: the row's impulse p makes its speed end at -(k·e + p/dt) / (k·dt + c). Bullet takes the
                // compliance relative to the row's effective mass, and its iterations converge while that is below 1.
                info->m_constraintError[at] = -d.positionSpring * error / softness;
                info->cfm[at] = 1 / stiffness;
                info->m_lowerLimit[at] = -bound;
                info->m_upperLimit[at] = bound;
            } else {
                // Explicit, stable at this softness: the spring-damper's impulse from the speed the row has now.
                float speed = linearA.dot(a.getLinearVelocity() - b.getLinearVelocity()) +
                              angularA.dot(a.getAngularVelocity()) + angularB.dot(b.getAngularVelocity());
                float impulse = std::clamp(-dt * (d.positionSpring * error + d.positionDamper * speed), -bound, bound);
                info->m_constraintError[at] = 0;
                info->cfm[at] = 0;
                info->m_lowerLimit[at] = impulse;
                info->m_upperLimit[at] = impulse;
            }
        }
    }

private:
    ConfigurableJointMotion Motion(int axis) const {
        const ConfigurableJointMotion motions[6] = {joint_.xMotion(),        joint_.yMotion(),
                                                    joint_.zMotion(),        joint_.angularXMotion(),
                                                    joint_.angularYMotion(), joint_.angularZMotion()};
        return motions[axis];
    }
    const JointDrive& Drive(int axis) const {
        const JointDrive* drives[6] = {&joint_.xDrive(),        &joint_.yDrive(),         &joint_.zDrive(),
                                       &joint_.angularXDrive(), &joint_.angularYZDrive(), &joint_.angularYZDrive()};
        return *drives[axis];
    }

    const ConfigurableJoint& joint_;
    int ownRows_ = 0;
    unsigned driven_ = 0;  // a bit per axis: x, y, z, then angular x, y, z
};

// A Bullet constraint that gives the solver no rows while its record rests. It stays in the world, so the bodies'
// islands and the collisions it turns off between them stay as they are.
template <class Constraint>
class RestingConstraint final : public Constraint {
public:
    template <class... Args>
    explicit RestingConstraint(const JointRecord& record, Args&&... args)
        : Constraint(std::forward<Args>(args)...), record_(record) {}

    void getInfo1(btTypedConstraint::btConstraintInfo1* info) override {
        if (record_.resting) {
            info->m_numConstraintRows = 0;
            info->nub = 0;
            return;
        }
        Constraint::getInfo1(info);
    }

private:
    const JointRecord& record_;
};

// Held where it is by the solver whatever the joint's impulse: kinematic, every axis frozen, or the world.
bool Immovable(const BodyRecord* body) {
    return !body || body->kinematic || body->frozen;
}

// The frames in Bullet's terms: relative to the bodies' centres of mass.
void CenterOfMassFrames(const JointRecord& j, const BodyRecord& a, const BodyRecord* b, btTransform& frameA,
                        btTransform& frameB) {
    frameA = btTransform(btQuaternion::getIdentity(), ToBt(-a.centerOfMass)) * j.localA;
    frameB = b ? btTransform(btQuaternion::getIdentity(), ToBt(-b->centerOfMass)) * j.localB : j.localB;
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
void PhysicsWorld::MeasureFrames(JointRecord& j) {
    Joint& joint = *j.joint;
    const Transform& ta = joint.transform();
    const Rigidbody* connected = joint.connectedBody();
    Vector3 secondary = Vector3::up();
    if (j.kind == JointKind::Character) secondary = static_cast<CharacterJoint&>(joint).swingAxis();
    if (j.kind == JointKind::Configurable) secondary = static_cast<ConfigurableJoint&>(joint).secondaryAxis();
    Quaternion frame = ta.rotation() * Joint::FrameRotation(joint.axis(), secondary);
    if (j.kind == JointKind::Hinge) {
        // Bullet turns a hinge about the frame's Z axis.
        frame = frame * Quaternion::FromToRotation(Vector3::forward(), Vector3::right());
    }
    j.localA.setRotation(ToBt(Quaternion::Inverse(ta.rotation()) * frame));
    j.localB.setRotation(ToBt(connected ? Quaternion::Inverse(connected->transform().rotation()) * frame : frame));
    PlaceAnchors(j);
}

// The anchors into the frames' origins; their rotations stay.
void PhysicsWorld::PlaceAnchors(JointRecord& j) {
    Joint& joint = *j.joint;
    const Transform& ta = joint.transform();
    const Rigidbody* connected = joint.connectedBody();
    const Transform* tb = connected ? &connected->transform() : nullptr;
    Vector3 anchorWorld = ta.TransformPoint(joint.anchor());
    if (joint.autoConfigureConnectedAnchor())
        joint.connectedAnchor_ = tb ? tb->InverseTransformPoint(anchorWorld) : anchorWorld;
    Vector3 connectedWorld = tb ? tb->TransformPoint(joint.connectedAnchor()) : joint.connectedAnchor();
    auto local = [](const Transform* t, const Vector3& world) {
        return t ? Quaternion::Inverse(t->rotation()) * (world - t->position()) : world;
    };
    j.localA.setOrigin(ToBt(local(&ta, anchorWorld)));
    j.localB.setOrigin(ToBt(local(tb, connectedWorld)));
}

void PhysicsWorld::JointAnchorsChanged(Joint& joint) {
    JointRecord* j = joint.record_;
    if (!j || !j->framed) return;  // the build measures them
    PlaceAnchors(*j);
    if (!j->constraint) return;  // the pending build takes them
    btTransform frameA, frameB;
    CenterOfMassFrames(*j, *j->a, j->b, frameA, frameB);
    switch (j->kind) {
    case JointKind::Hinge:
        static_cast<btHingeConstraint&>(*j->constraint).setFrames(frameA, frameB);
        break;
    case JointKind::Character:
        static_cast<btConeTwistConstraint&>(*j->constraint).setFrames(frameA, frameB);
        break;
    case JointKind::Configurable:
    case JointKind::Fixed:
        static_cast<btGeneric6DofSpring2Constraint&>(*j->constraint).setFrames(frameA, frameB);
        break;
    }
    j->a->rb->activate();
    if (j->b) j->b->rb->activate();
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

    if (!j.framed) MeasureFrames(j);
    j.framed = true;
    btTransform frameA, frameB;
    CenterOfMassFrames(j, a, other, frameA, frameB);
    btRigidBody& rbB = other ? *other->rb : btTypedConstraint::getFixedBody();

    std::unique_ptr<btTypedConstraint> constraint;
    switch (j.kind) {
    case JointKind::Hinge: {
        auto* h = static_cast<HingeJoint*>(&joint);
        auto c = std::make_unique<RestingConstraint<btHingeConstraint>>(j, *a.rb, rbB, frameA, frameB);
        if (h->useLimits()) c->setLimit(h->limits().min * Mathf::Deg2Rad, h->limits().max * Mathf::Deg2Rad);
        if (h->useMotor())
            c->enableAngularMotor(true, h->motor().targetVelocity * Mathf::Deg2Rad,
                                  h->motor().force * Engine::Instance().timeState().fixedDeltaTime);
        constraint = std::move(c);
        break;
    }
    case JointKind::Character: {
        auto* ch = static_cast<CharacterJoint*>(&joint);
        auto c = std::make_unique<RestingConstraint<btConeTwistConstraint>>(j, *a.rb, rbB, frameA, frameB);
        float twist = std::max(std::fabs(ch->lowTwistLimit().limit), std::fabs(ch->highTwistLimit().limit));
        // Bullet's first swing span turns about the frame's Z axis, the second about Y (the swing axis).
        c->setLimit(std::fabs(ch->swing2Limit().limit) * Mathf::Deg2Rad,
                    std::fabs(ch->swing1Limit().limit) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
        constraint = std::move(c);
        break;
    }
    case JointKind::Configurable: {
        auto* cj = static_cast<ConfigurableJoint*>(&joint);
        auto c = std::make_unique<RestingConstraint<DrivenConstraint>>(j, *a.rb, rbB, frameA, frameB, *cj);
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
        constraint = std::move(c);
        break;
    }
    case JointKind::Fixed:
        constraint = std::make_unique<RestingConstraint<btFixedConstraint>>(j, *a.rb, rbB, frameA, frameB);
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

// The solver's impulses cannot move a kinematic or fully frozen body, and an unbreakable joint's impulse is never
// read: the solve of a joint between two such bodies changes nothing, so it is skipped.
void PhysicsWorld::MarkRestingJoints() {
    for (auto& j : joints_) {
        if (!j->constraint) continue;
        j->resting = std::isinf(j->constraint->getBreakingImpulseThreshold()) && Immovable(j->a) && Immovable(j->b);
    }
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
