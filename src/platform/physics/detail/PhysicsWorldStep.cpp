// Sync (the scene's changes into the simulation), the step, and the write-back of the bodies it moved.
#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/WorldShared.h"

namespace engine::detail {

namespace {

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

// ---- Sync -----------------------------------------------------------------------------------------------------

void PhysicsWorld::Sync(bool forStep) {
    if (topologyDirty_) {
        topologyDirty_ = false;
        for (size_t i = 0; i < colliders_.size(); ++i) Rehome(*colliders_[i]);
    }
    // Handling one may list more: index, not iterators.
    for (size_t i = 0; i < changed_.size(); ++i)
        if (Transform* t = changed_[i].Get()) SyncTransform(*t);
    changed_.clear();
    if (forStep) {
        for (auto& bp : bodies_) {
            BodyRecord& b = *bp;
            if (!b.movePosition && !b.moveRotation) continue;
            Vector3 position = b.movePosition.value_or(BodyPosition(b));
            Quaternion rotation = b.moveRotation.value_or(BodyRotation(b));
            b.movePosition.reset();
            b.moveRotation.reset();
            if (b.kinematic) {
                // Bullet derives the kinematic velocity from this target during the step.
                b.motion->setWorldTransform(btTransform(ToBt(rotation), ToBt(position + rotation * b.centerOfMass)));
            } else {
                TeleportBody(b, position, rotation);
            }
            // Written back even when nothing else would write this body (kinematic or frozen).
            b.movedByStep = true;
        }
    }
    for (BodyRecord* b : reshape_) RebuildCompound(*b);
    reshape_.clear();
    if (writeOrderDirty_) {
        writeOrderDirty_ = false;
        writeOrder_.clear();
        for (auto& b : bodies_) {
            b->depth = Depth(b->body->transform());
            writeOrder_.push_back(b.get());
        }
        std::sort(writeOrder_.begin(), writeOrder_.end(), [](const BodyRecord* x, const BodyRecord* y) {
            return x->depth != y->depth ? x->depth < y->depth : x->id < y->id;
        });
    }
    if (jointsDirty_) {
        jointsDirty_ = false;
        for (auto& j : joints_)
            if (j->dirty) BuildJoint(*j);
    }
}

void PhysicsWorld::SyncTransform(Transform& t) {
    bool moved = t.hasChanged();
    t.SetHasChanged(false);
    const SceneObject& object = t.sceneObject();
    if (Rigidbody* body = object.GetComponent<Rigidbody>(); body && body->record_ && moved) {
        BodyRecord& b = *body->record_;
        TeleportBody(b, t.position(), t.rotation());
        if (Depth(t) != b.depth) writeOrderDirty_ = true;
    }
    for (Component* component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component); collider && collider->record_)
            SyncCollider(*collider->record_, moved);
}

void PhysicsWorld::SyncCollider(ColliderRecord& c, bool moved) {
    Collider& collider = *c.collider;
    bool solid = c.body && !c.trigger;
    int layer = collider.sceneObject().layer();
    if (layer != c.layer) {
        c.layer = layer;
        if (solid)
            MarkShapeDirty(*c.body);
        else
            ReaddObject(c);
    }
    if (moved) {
        if (FindBody(collider) != c.body) {
            Rehome(c);
            solid = c.body && !c.trigger;
        }
        if (!Near(collider.shapeScale(), c.builtScale, 1e-6f)) c.shapeDirty = true;
        if (solid) {
            const Transform& bt = c.body->body->transform();
            Quaternion inverse = Quaternion::Inverse(bt.rotation());
            Vector3 position;
            Quaternion rotation;
            ShapePose(c, position, rotation);
            if (!Near(inverse * (position - bt.position()), c.localPosition, 1e-5f) ||
                !Near((inverse * rotation).normalized(), c.localRotation, 1e-7f))
                MarkShapeDirty(*c.body);
        } else if (c.inWorld) {
            PlaceOwnObject(c);
        }
    }
    if (c.shapeDirty) {
        if (solid) {
            MarkShapeDirty(*c.body);
        } else {
            BodyRecord* body = c.body;
            Detach(c);
            Attach(c, body);
        }
    }
}

// ---- Step -----------------------------------------------------------------------------------------------------

void PhysicsWorld::PreTick(btDynamicsWorld* world, btScalar dt) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->OnPreTick(dt);
}

void PhysicsWorld::OnPreTick(float dt) {
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        btRigidBody& rb = *b.rb;
        if (b.kinematic || rb.getActivationState() == ISLAND_SLEEPING) {
            b.preStepVelocity = FromBt(rb.getLinearVelocity());
            continue;
        }
        // A body woken by Bullet (a hit while asleep) goes back to never sleeping on its own.
        if (rb.getActivationState() != DISABLE_DEACTIVATION) rb.forceActivationState(DISABLE_DEACTIVATION);
        const Rigidbody& body = *b.body;
        btVector3 v = rb.getLinearVelocity() * (1.0f / (1.0f + body.drag() * dt));
        btVector3 w = rb.getAngularVelocity() * (1.0f / (1.0f + body.angularDrag() * dt));
        float maxW = body.maxAngularVelocity();
        if (w.length2() > maxW * maxW) w *= maxW / w.length();
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(w);
        b.preStepVelocity = FromBt(v + rb.getTotalForce() * rb.getInvMass() * dt * rb.getLinearFactor());
    }
    ApplyHingeSprings(dt);
}

// Bullet's hinge has no spring: each step gives the pair the angular impulse of an implicit spring-damper about the
// axis, which stays stable however stiff the spring or short the step.
void PhysicsWorld::ApplyHingeSprings(float dt) {
    for (auto& jp : joints_) {
        JointRecord& j = *jp;
        if (j.kind != JointKind::Hinge || !j.constraint || !j.constraint->isEnabled()) continue;
        auto& joint = static_cast<HingeJoint&>(*j.joint);
        if (!joint.useSpring()) continue;
        const JointSpring& spring = joint.spring();
        if (spring.spring <= 0 && spring.damper <= 0) continue;
        auto& hinge = static_cast<btHingeConstraint&>(*j.constraint);
        btRigidBody& a = hinge.getRigidBodyA();
        btRigidBody& b = hinge.getRigidBodyB();
        btVector3 axis = a.getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
        float inverse = axis.dot(a.getInvInertiaTensorWorld() * axis) + axis.dot(b.getInvInertiaTensorWorld() * axis);
        if (!(inverse > 0)) continue;
        // The hinge angle turns with A against B.
        float error = hinge.getHingeAngle() - spring.targetPosition * Mathf::Deg2Rad;
        error = std::atan2(std::sin(error), std::cos(error));
        float speed = axis.dot(a.getAngularVelocity() - b.getAngularVelocity());
        float damping = spring.damper + spring.spring * dt;
        float change = -dt * inverse * (spring.spring * error + damping * speed) / (1 + dt * inverse * damping);
        btVector3 impulse = axis * (change / inverse);
        a.applyTorqueImpulse(impulse);
        b.applyTorqueImpulse(-impulse);
    }
}

void PhysicsWorld::Step(float dt) {
    if (stepping_ || !(dt > 0)) return;
    stepping_ = true;
    ++stepCount_;
    Sync(true);
    MarkRestingJoints();
    world_->getSolverInfo().m_numIterations = std::max(1, Engine::Instance().settings().solverIterations);
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    BreakJoints();
    CollectPairs();
    Dispatch();
    stepping_ = false;
}

// Parents first, so a child body's own pose is written last. Only bodies the step moved are written: a frozen or
// kinematic body below a written one keeps its place under it and follows at the next sync.
void PhysicsWorld::WriteBack() {
    for (BodyRecord* bp : writeOrder_) {
        BodyRecord& b = *bp;
        bool simulated = !b.kinematic && !b.frozen && b.rb->getActivationState() != ISLAND_SLEEPING;
        if (!simulated && !b.movedByStep) continue;
        b.movedByStep = false;
        Transform& t = b.body->transform();
        // The step's own moves need no sync: flagged beforehand, the body and its shape's parts are not listed as
        // changed. What else hangs below (triggers, colliders of their own, bodies not written back) is listed by
        // the write itself, through the transforms' change flags, and so follows.
        t.SetHasChanged(true);
        for (ColliderRecord* c : b.solids) c->collider->transform().SetHasChanged(true);
        Vector3 position = BodyPosition(b);
        // Normalized by the write below.
        Quaternion rotation = FromBt(b.rb->getWorldTransform().getRotation());
        // A root's local pose is its world pose: one write instead of two.
        if (t.parent())
            t.SetPositionAndRotation(position, rotation);
        else
            t.SetLocalPositionAndRotation(position, rotation);
        t.SetHasChanged(false);
        for (ColliderRecord* c : b.solids) c->collider->transform().SetHasChanged(false);
    }
}

}  // namespace engine::detail
