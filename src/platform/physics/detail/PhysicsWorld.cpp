// The world and the registration of colliders and bodies. Shapes, sync and step, joints, contacts and queries live
// in the PhysicsWorld*.cpp files beside this one.
#include "platform/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/WorldShared.h"

namespace engine::detail {

namespace {

// The cast checks nothing, so a shape's user pointer must be either null, as Bullet leaves it, or
// a ColliderRecord.
ColliderRecord* RecordOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

// Layers of compound children are filtered shape by shape (the broadphase only sees the whole body).
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    ColliderRecord* ra = RecordOfShape(a);
    ColliderRecord* rb = RecordOfShape(b);
    // A shape without a record has no layer to filter by, so its pair is let through.
    if (!ra || !rb) return true;
    return Layers::Collides(ra->layer, rb->layer);
}

// Bullet never pairs static with kinematic objects; trigger volumes need exactly that.
class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Attach leaves static colliders in ISLAND_SLEEPING, which counts as not active, so two
        // static ones are skipped here while a trigger riding on a body is tested against both
        // static and sleeping objects.
        if (!a->isActive() && !b->isActive()) return false;
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    }
};

// Bullet separates deep overlaps by a push apart of its own (split impulse); capped here per body by the body's
// maxDepenetrationVelocity, turning included, before the solver moves the bodies.
class Solver final : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override {
        // Has to run before the base call, which turns the push velocities into movement and then
        // empties the pool.
        for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
            btSolverBody& solverBody = m_tmpSolverBodyPool[i];
            const btRigidBody* rb = solverBody.m_originalBody;
            // The solver's entry for immovable objects has no original body. The user index is
            // checked before the cast below, because only objects marked kBodyObject carry a
            // BodyRecord.
            if (!rb || rb->getUserIndex() != kBodyObject) continue;
            float limit = static_cast<const BodyRecord*>(rb->getUserPointer())->body->maxDepenetrationVelocity();
            float speed = solverBody.m_pushVelocity.length();
            // With a limit of 2 and a push of 8 the scale is 0.25, for push and turn alike, so the
            // correction keeps its shape. An infinite limit is never exceeded, and a limit of 0
            // cannot divide by zero because speed is then above 0.
            if (speed > limit) {
                float scale = limit / speed;
                solverBody.m_pushVelocity *= scale;
                solverBody.m_turnVelocity *= scale;
            }
        }
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
    }
};

// Bullet asks this filter when it is about to add a pair. A refusal does not remove a pair that is
// already cached, so a change in an object's pairing rules has to go through ReaddObject or
// ReaddBody.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return world_.ShouldPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                                 static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& world_;
};

ColliderKind KindOf(const Collider& collider) {
    if (dynamic_cast<const BoxCollider*>(&collider)) return ColliderKind::Box;
    if (dynamic_cast<const SphereCollider*>(&collider)) return ColliderKind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(&collider)) return ColliderKind::Capsule;
    if (dynamic_cast<const MeshCollider*>(&collider)) return ColliderKind::Mesh;
    return ColliderKind::Other;
}

}  // namespace

// ---- World ----------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() {
    // Both callbacks are globals of Bullet, shared by all worlds of the process.
    // ChildShapesCollide uses no world state, so it does not matter which world set them last.
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    CreateWorld();
}

PhysicsWorld::~PhysicsWorld() {
    // Reset clears the record_ pointers of components that may live longer than this world. It
    // ends by creating a fresh world, so DestroyWorld still has to follow.
    Reset();
    DestroyWorld();
}

void PhysicsWorld::CreateWorld() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>(*this);
    // The pair cache keeps a plain pointer to the filter, so filter_ has to outlive broadphase_.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<Solver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // The last argument asks for the call before each internal tick; without it Bullet would call
    // after the tick.
    world_->setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
    // Whatever moves outside the step updates its own box (teleports, static colliders placed again), so the step
    // refreshes only the active objects.
    world_->setForceUpdateAllAabbs(false);
}

void PhysicsWorld::DestroyWorld() {
    // Users go before what they point to: the world before its solver, broadphase and dispatcher,
    // the broadphase before the filter, the dispatcher before the configuration.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    filter_.reset();
    dispatcher_.reset();
    configuration_.reset();
}

void PhysicsWorld::Reset() {
    // Runs while world_ still exists and before the records are cleared. Components are not
    // registered again by a reset: they keep a null record_ until they are added anew.
    for (auto& j : joints_) DropJoint(*j);
    // The world goes first: its destructor still reads the objects it holds.
    DestroyWorld();
    // The owners are reached through the records, so this comes before the lists are cleared. A
    // component left with its old record_ would use freed memory in its destructor or next setter.
    for (auto& j : joints_) j->joint->record_ = nullptr;
    for (auto& b : bodies_) b->body->record_ = nullptr;
    for (auto& c : colliders_) c->collider->record_ = nullptr;
    // Transforms outlive this list and would go on reporting changes to this world.
    for (auto& [transform, count] : watched_) transform->SetWatcher(nullptr);
    watched_.clear();
    joints_.clear();
    // Rigid bodies point to shapes and motion states that the records own, so they are destroyed
    // before any record.
    for (auto& b : bodies_) b->rb.reset();
    bodies_.clear();
    colliders_.clear();
    pairs_.clear();
    current_.clear();
    contacts_.clear();
    forgotten_.clear();
    changed_.clear();
    writeOrder_.clear();
    reshape_.clear();
    topologyDirty_ = jointsDirty_ = stepping_ = writeOrderDirty_ = false;
    // Set before CreateWorld, which hands gravity_ to the new Bullet world.
    gravity_ = Vector3(0, -9.81f, 0);
    queriesHitTriggers_ = true;
    CreateWorld();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) return;
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    // Bullet's own setGravity passes the value on to active bodies only, so sleeping ones get it
    // here.
    for (auto& b : bodies_) ApplyBodySettings(*b);
}

// ---- Changed transforms ---------------------------------------------------------------------------------------

void PhysicsWorld::Changed(Transform& transform) {
    // Duplicates are not filtered out: ColliderShapeChanged appends to the same list, so a
    // transform can stand in it more than once.
    changed_.emplace_back(&transform);
}

void PhysicsWorld::Watch(Transform& transform) {
    // An object with a body and two colliders watches its transform three times. The first call
    // takes the count from 0 to 1 and sets the watcher, the others only count, and the third
    // Unwatch removes it.
    if (watched_[&transform]++ > 0) return;
    transform.SetWatcher(this);
    // Changed before it was watched: the next sync must still see it.
    if (transform.hasChanged()) changed_.emplace_back(&transform);
}

// Counted, not searched: a destructor may get here while its object's later components are already gone.
void PhysicsWorld::Unwatch(Transform& transform) {
    auto it = watched_.find(&transform);
    if (it == watched_.end() || --it->second > 0) return;
    watched_.erase(it);
    transform.SetWatcher(nullptr);
}

// ---- Colliders ------------------------------------------------------------------------------------------------

BodyRecord* PhysicsWorld::FindBody(const Collider& collider) const {
    // The walk starts at the collider's own object, so the nearest body wins. A body without a
    // record, such as a disabled one, is passed over and the collider goes to the next one above;
    // null means the collider stands alone.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        Rigidbody* body = t->sceneObject().GetComponent<Rigidbody>();
        if (body && body->record_) return body->record_;
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.GetInstanceID();
    record->kind = KindOf(collider);
    record->layer = collider.sceneObject().layer();
    // The index the record is about to take in colliders_, which lets RemoveCollider take it out
    // without a search.
    record->slot = colliders_.size();
    collider.record_ = record.get();
    colliders_.push_back(std::move(record));
    Watch(collider.transform());
    // Uses collider.record_, because the local pointer was moved from above; the record itself
    // keeps its address.
    Rehome(*collider.record_);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    // The record is given up last, since SwapRemove drops the pointer that owns it and the steps
    // before still need its lists and id.
    Detach(*record);
    ForgetPairsOf(record->id);
    collider.record_ = nullptr;
    Unwatch(collider.transform());
    SwapRemove(colliders_, record->slot);
}

void PhysicsWorld::ColliderShapeChanged(Collider& collider) {
    if (!collider.record_) return;
    collider.record_->shapeDirty = true;
    // The next sync rebuilds it.
    changed_.emplace_back(&collider.transform());
}

void PhysicsWorld::ColliderKindChanged(Collider& collider) {
    if (!collider.record_) return;
    // Detached first so that Rehome finds the collider unplaced and attaches it afresh, whatever
    // it compares.
    Detach(*collider.record_);
    ForgetPairsOf(collider.record_->id);
    Rehome(*collider.record_);
}

void PhysicsWorld::Rehome(ColliderRecord& record) {
    BodyRecord* want = FindBody(*record.collider);
    bool trigger = record.collider->isTrigger();
    // Triggers and colliders without a body count as placed when their own object is in the world.
    // A solid collider on a body has no object there, so it counts when the body lists it among
    // its solids.
    bool placed = record.inWorld || (record.body && !record.trigger &&
                                     std::find(record.body->solids.begin(), record.body->solids.end(), &record) !=
                                         record.body->solids.end());
    if (placed && want == record.body && trigger == record.trigger) return;
    Detach(record);
    // Written only after Detach, which needs the old value to pick the list of the old body that
    // holds this record.
    record.trigger = trigger;
    Attach(record, want);
}

void PhysicsWorld::Detach(ColliderRecord& record) {
    if (BodyRecord* body = record.body) {
        if (record.trigger) {
            std::erase(body->triggers, &record);
        } else {
            std::erase(body->solids, &record);
            // The body's shape must not keep one that may be freed before its rebuild.
            auto it = std::find(body->children.begin(), body->children.end(), &record);
            if (it != body->children.end()) {
                // The position in children must equal the child index in the compound. Bullet
                // fills the gap with the last child, and the swap below does the same: taking B
                // out of A, B, C, D leaves A, D, C in both.
                int index = static_cast<int>(it - body->children.begin());
                if (body->rb->getCollisionShape() == body->compound.get()) {
                    body->compound->removeChildShapeByIndex(index);
                } else {
                    // The body is out of the world while its shape is exchanged, so no cached pair
                    // keeps collision data made for the old shape.
                    if (body->inWorld) world_->removeRigidBody(body->rb.get());
                    body->rb->setCollisionShape(&emptyShape_);
                    if (body->inWorld) world_->addRigidBody(body->rb.get());
                }
                std::swap(body->children[index], body->children.back());
                body->children.pop_back();
            }
            MarkShapeDirty(*body);
        }
    }
    // The object and its shape stay in the record for a later Attach; only their place in the
    // world ends here.
    if (record.inWorld) {
        world_->removeCollisionObject(record.object.get());
        record.inWorld = false;
    }
    record.body = nullptr;
}

void PhysicsWorld::Attach(ColliderRecord& record, BodyRecord* body) {
    record.body = body;
    record.layer = record.collider->sceneObject().layer();
    // Solid colliders become part of the body's shape and get no collision object of their own;
    // the ones below do.
    if (body && !record.trigger) {
        body->solids.push_back(&record);
        MarkShapeDirty(*body);
        return;
    }
    if (body) body->triggers.push_back(&record);
    // A shape built for a body is not reused for a separate object, so it is built again. If that
    // fails, the record stays out of the world and the next Rehome tries once more.
    if (!record.shape || record.shapeDirty || record.builtForBody) {
        if (!BuildShape(record, false)) return;
    }
    if (!record.object) {
        record.object = std::make_unique<btCollisionObject>();
        record.object->setUserPointer(&record);
        record.object->setUserIndex(kColliderObject);
        record.object->setFriction(kDefaultFriction);
    }
    record.object->setCollisionShape(record.shape.get());
    int flags = 0;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    record.object->setCollisionFlags(flags);
    // Static ones rest as Bullet's own static objects do, so pairs of them with sleeping bodies are skipped; a
    // trigger riding on a body keeps testing.
    record.object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Placed before it is added, because Bullet computes the broadphase box from the pose when the
    // object enters.
    PlaceOwnObject(record);
    world_->addCollisionObject(record.object.get());
    record.inWorld = true;
}

void PhysicsWorld::PlaceOwnObject(ColliderRecord& record) {
    Vector3 position;
    Quaternion rotation;
    ShapePose(record, position, rotation);
    btTransform pose(ToBt(rotation), ToBt(position));
    record.object->setWorldTransform(pose);
    record.object->setInterpolationWorldTransform(pose);
    // There is no handle until the object has been added. Afterwards the box must be refreshed
    // here, since the step skips inactive objects and would test a moved static collider at its
    // old place.
    if (record.object->getBroadphaseHandle()) world_->updateSingleAabb(record.object.get());
}

void PhysicsWorld::ReaddObject(ColliderRecord& record) {
    if (!record.inWorld) return;
    // Removal drops the cached pairs of the object, and adding it lets the filter decide on them
    // again.
    world_->removeCollisionObject(record.object.get());
    world_->addCollisionObject(record.object.get());
}

// ---- Bodies ---------------------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.record_) return;
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.body = &body;
    b.id = body.GetInstanceID();
    b.slot = bodies_.size();
    b.compound = std::make_unique<btCompoundShape>();
    const Transform& t = body.transform();
    // The empty shape and the unit inertia only serve until ApplyBodySettings sets the inertia
    // below and the dirty shape is rebuilt.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, &emptyShape_, btVector3(1, 1, 1));
    info.m_startWorldTransform = btTransform(ToBt(t.rotation()), ToBt(t.position()));
    info.m_friction = kDefaultFriction;
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setUserPointer(&b);
    b.rb->setUserIndex(kBodyObject);
    body.record_ = &b;
    bodies_.push_back(std::move(record));
    // Velocities go in before ApplyBodySettings, which removes their parts along frozen axes. The
    // settings in turn come before addRigidBody, because Bullet sorts a body by its static and
    // kinematic flags when it is added.
    b.rb->setLinearVelocity(ToBt(body.velocity_));
    b.rb->setAngularVelocity(ToBt(body.angularVelocity_));
    ApplyBodySettings(b);
    world_->addRigidBody(b.rb.get());
    b.inWorld = true;
    MarkShapeDirty(b);
    Watch(body.transform());
    topologyDirty_ = true;
    writeOrderDirty_ = true;
    jointsDirty_ = true;
    // A joint still without a constraint may have been waiting for this body.
    for (auto& j : joints_)
        if (!j->constraint) j->dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (!record) return;
    // Saved while the Bullet body still exists, so that a body disabled and enabled again goes on
    // at its old speed through AddBody.
    body.velocity_ = FromBt(record->rb->getLinearVelocity());
    body.angularVelocity_ = FromBt(record->rb->getAngularVelocity());
    DropJointsOf(*record, false);
    // Loops over copies, because Detach erases from the very lists being walked.
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record->solids)) Detach(*c);
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record->triggers)) Detach(*c);
    if (record->inWorld) world_->removeRigidBody(record->rb.get());
    body.record_ = nullptr;
    Unwatch(body.transform());
    // Comes after the Detach calls, which mark the body's shape dirty and may queue this record
    // again.
    std::erase(reshape_, record);
    SwapRemove(bodies_, record->slot);
    topologyDirty_ = true;
    writeOrderDirty_ = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (!record) return;
    // Compared before ApplyBodySettings overwrites the record's flag with the new one.
    bool kinematicChanged = record->kinematic != body.isKinematic();
    ApplyBodySettings(*record);
    if (kinematicChanged) {
        ReaddBody(*record);
        // Triggers riding on the body change their pairing rules too.
        for (ColliderRecord* c : record->triggers) ReaddObject(*c);
    }
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& b) {
    Rigidbody& body = *b.body;
    btRigidBody& rb = *b.rb;
    b.kinematic = body.isKinematic();
    SetKinematicMotion(b);
    // Both bits are cleared, since setMassProps sets the static flag by itself for a mass of 0.
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    if (b.kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
    } else {
        // b.inertia is the inertia per unit of mass: 0.4 about an axis becomes 0.8 for a mass of
        // 2.
        rb.setMassProps(body.mass(), ToBt(b.inertia * body.mass()));
    }
    // The world-space tensor is derived from the values just set and would otherwise stay at the
    // old ones.
    rb.updateInertiaTensor();
    RigidbodyConstraints c = body.constraints();
    b.frozen = c == RigidbodyConstraints::FreezeAll;
    auto free = [&](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
    // Bullet integrates a velocity it already has whatever the factors say: a frozen axis drops its part now.
    rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
    rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
    if (body.useGravity()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity_));
    } else {
        // Without this flag, the world's setGravity and addRigidBody would overwrite the zero
        // gravity set here.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    // Drag is applied by the pre-step in the engine's own form; Bullet's damping stays off.
    rb.setDamping(0, 0);
    // A body put to sleep stays asleep through a change of settings.
    if (rb.getActivationState() != ISLAND_SLEEPING) rb.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::SetKinematicMotion(BodyRecord& b) {
    // A motion state exists exactly while the body is kinematic, so nothing is done when the two
    // already agree.
    if (b.kinematic == (b.motion != nullptr)) return;
    if (b.kinematic) {
        // Bullet reads a kinematic body's pose from its motion state; starting from the current
        // pose avoids a jump at the switch.
        b.motion = std::make_unique<btDefaultMotionState>(b.rb->getWorldTransform());
        b.rb->setMotionState(b.motion.get());
    } else {
        // Bullet's pointer is cleared before the motion state is freed.
        b.rb->setMotionState(nullptr);
        b.motion.reset();
    }
}

void PhysicsWorld::ReaddBody(BodyRecord& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.rb.get());
    world_->addRigidBody(b.rb.get());
    // Adding a body makes Bullet write to it, its gravity for one, so the settings are applied
    // once more.
    ApplyBodySettings(b);
}

btRigidBody* PhysicsWorld::RigidBodyOf(const Rigidbody& body) const {
    // Null while the body is out of the simulation.
    return body.record_ ? body.record_->rb.get() : nullptr;
}

}  // namespace engine::detail
