#include "platform/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine::detail {

namespace {

// Shapes closer than this count as touching for collision events (triggers need a real overlap).
constexpr float kContactOffset = 0.01f;
constexpr float kMinDimension = 1e-4f;
constexpr float kDefaultFriction = 0.6f;

// Bullet keeps only hits short of a cast's end; casts run this much further so a hit exactly at maxDistance counts,
// and the slack also absorbs the rounding of the computed distance.
float EndSlack(float maxDistance) {
    return 1e-4f + 1e-6f * std::min(maxDistance, 1e9f);
}

btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}

bool Near(const Vector3& a, const Vector3& b, float epsilon) {
    return (a - b).sqrMagnitude() <= epsilon * epsilon;
}
bool Near(const Quaternion& a, const Quaternion& b, float epsilon) {
    return std::fabs(Quaternion::Dot(a, b)) >= 1.0f - epsilon;
}

// The protected callbacks of Component, reached through a derived class as the language allows.
struct CallbackAccess : Component {
    using CollisionCallback = void (Component::*)(const Collision&);
    using TriggerCallback = void (Component::*)(Collider&);
    static CollisionCallback CollisionEnter() { return &CallbackAccess::OnCollisionEnter; }
    static CollisionCallback CollisionStay() { return &CallbackAccess::OnCollisionStay; }
    static CollisionCallback CollisionExit() { return &CallbackAccess::OnCollisionExit; }
    static TriggerCallback TriggerEnter() { return &CallbackAccess::OnTriggerEnter; }
    static TriggerCallback TriggerStay() { return &CallbackAccess::OnTriggerStay; }
    static TriggerCallback TriggerExit() { return &CallbackAccess::OnTriggerExit; }
};

Vector3 CenterOf(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->center();
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->center();
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule->center();
    return Vector3::zero();
}

void ShapePose(const Collider& collider, Vector3& position, Quaternion& rotation) {
    const Transform& t = collider.transform();
    rotation = t.rotation();
    position = t.TransformPoint(CenterOf(collider));
}

ColliderRecord* RecordOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

// Layers of compound children are filtered shape by shape (the broadphase only sees the whole body).
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    ColliderRecord* ra = RecordOfShape(a);
    ColliderRecord* rb = RecordOfShape(b);
    if (!ra || !rb) return true;
    return Layers::Collides(ra->layer, rb->layer);
}

// Bullet never pairs static with kinematic objects; trigger volumes need exactly that.
class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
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
        for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
            btSolverBody& solverBody = m_tmpSolverBodyPool[i];
            const btRigidBody* rb = solverBody.m_originalBody;
            if (!rb || rb->getUserIndex() != kBodyObject) continue;
            float limit = static_cast<const BodyRecord*>(rb->getUserPointer())->body->maxDepenetrationVelocity();
            float speed = solverBody.m_pushVelocity.length();
            if (speed > limit) {
                float scale = limit / speed;
                solverBody.m_pushVelocity *= scale;
                solverBody.m_turnVelocity *= scale;
            }
        }
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
    }
};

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

bool LayersCollide(uint32_t a, uint32_t b) {
    for (int layer = 0; layer < Layers::kCount; ++layer)
        if ((a >> layer) & 1u)
            if (static_cast<uint32_t>(Layers::CollisionMask(layer)) & b) return true;
    return false;
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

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

}  // namespace

// ---- World ----------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() {
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    CreateWorld();
}

PhysicsWorld::~PhysicsWorld() {
    Reset();
    DestroyWorld();
}

void PhysicsWorld::CreateWorld() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<Solver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    world_->setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
}

void PhysicsWorld::DestroyWorld() {
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    filter_.reset();
    dispatcher_.reset();
    configuration_.reset();
}

void PhysicsWorld::Reset() {
    for (auto& j : joints_) DropJoint(*j);
    // The world goes first: its destructor still reads the objects it holds.
    DestroyWorld();
    for (auto& j : joints_) j->joint->record_ = nullptr;
    for (auto& b : bodies_) b->body->record_ = nullptr;
    for (auto& c : colliders_) c->collider->record_ = nullptr;
    joints_.clear();
    for (auto& b : bodies_) b->rb.reset();
    bodies_.clear();
    colliders_.clear();
    pairs_.clear();
    topologyDirty_ = jointsDirty_ = stepping_ = false;
    gravity_ = Vector3(0, -9.81f, 0);
    queriesHitTriggers_ = true;
    CreateWorld();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) return;
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (auto& b : bodies_) ApplyBodySettings(*b);
}

// ---- Colliders ------------------------------------------------------------------------------------------------

BodyRecord* PhysicsWorld::FindBody(const Collider& collider) const {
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
    record->layer = collider.sceneObject().layer();
    record->slot = colliders_.size();
    collider.record_ = record.get();
    colliders_.push_back(std::move(record));
    Rehome(*collider.record_);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    Detach(*record);
    ForgetPairsOf(record->id);
    collider.record_ = nullptr;
    size_t slot = record->slot;
    std::swap(colliders_[slot], colliders_.back());
    colliders_[slot]->slot = slot;
    colliders_.pop_back();
}

void PhysicsWorld::ColliderShapeChanged(Collider& collider) {
    if (collider.record_) collider.record_->shapeDirty = true;
}

void PhysicsWorld::ColliderKindChanged(Collider& collider) {
    if (!collider.record_) return;
    Detach(*collider.record_);
    ForgetPairsOf(collider.record_->id);
    Rehome(*collider.record_);
}

void PhysicsWorld::Rehome(ColliderRecord& record) {
    BodyRecord* want = FindBody(*record.collider);
    bool trigger = record.collider->isTrigger();
    bool placed = record.inWorld || (record.body && !record.trigger &&
                                     std::find(record.body->solids.begin(), record.body->solids.end(), &record) !=
                                         record.body->solids.end());
    if (placed && want == record.body && trigger == record.trigger) return;
    Detach(record);
    record.trigger = trigger;
    Attach(record, want);
}

void PhysicsWorld::Detach(ColliderRecord& record) {
    if (BodyRecord* body = record.body) {
        if (record.trigger) {
            std::erase(body->triggers, &record);
        } else {
            std::erase(body->solids, &record);
            // The compound must not keep a shape that may be freed before its rebuild.
            auto it = std::find(body->children.begin(), body->children.end(), &record);
            if (it != body->children.end()) {
                int index = static_cast<int>(it - body->children.begin());
                body->compound->removeChildShapeByIndex(index);
                std::swap(body->children[index], body->children.back());
                body->children.pop_back();
            }
            body->compoundDirty = true;
        }
    }
    if (record.inWorld) {
        world_->removeCollisionObject(record.object.get());
        record.inWorld = false;
    }
    record.body = nullptr;
}

void PhysicsWorld::Attach(ColliderRecord& record, BodyRecord* body) {
    record.body = body;
    record.layer = record.collider->sceneObject().layer();
    if (body && !record.trigger) {
        body->solids.push_back(&record);
        body->compoundDirty = true;
        return;
    }
    if (body) body->triggers.push_back(&record);
    if (!record.shape || record.shapeDirty || record.builtForBody) {
        auto old = std::move(record.shape);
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
    record.object->forceActivationState(body ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    PlaceOwnObject(record);
    world_->addCollisionObject(record.object.get());
    record.inWorld = true;
}

void PhysicsWorld::PlaceOwnObject(ColliderRecord& record) {
    Vector3 position;
    Quaternion rotation;
    ShapePose(*record.collider, position, rotation);
    btTransform pose(ToBt(rotation), ToBt(position));
    record.object->setWorldTransform(pose);
    record.object->setInterpolationWorldTransform(pose);
    if (record.object->getBroadphaseHandle()) world_->updateSingleAabb(record.object.get());
}

void PhysicsWorld::ReaddObject(ColliderRecord& record) {
    if (!record.inWorld) return;
    world_->removeCollisionObject(record.object.get());
    world_->addCollisionObject(record.object.get());
}

bool PhysicsWorld::BuildShape(ColliderRecord& record, bool forBody) {
    Collider& collider = *record.collider;
    Vector3 scale = collider.shapeScale();
    record.builtScale = scale;
    record.builtForBody = forBody;
    record.shapeDirty = false;
    record.shape.reset();
    record.meshInterface.reset();
    record.volume = 0;
    if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
        Vector3 half = box->scaledHalfExtents();
        half =
            Vector3(std::max(half.x, kMinDimension), std::max(half.y, kMinDimension), std::max(half.z, kMinDimension));
        auto shape = std::make_unique<btBoxShape>(ToBt(half));
        // The margin sits inside the box; keep it small against thin boxes so their faces stay flat.
        shape->setMargin(std::min(0.02f, 0.1f * std::min({half.x, half.y, half.z})));
        record.volume = 8 * half.x * half.y * half.z;
        record.shape = std::move(shape);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
        float r = std::max(sphere->scaledRadius(), kMinDimension);
        record.shape = std::make_unique<btSphereShape>(r);
        record.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
        float r = std::max(capsule->scaledRadius(), kMinDimension);
        float half = capsule->scaledHalfSegment();
        if (half <= 0) {
            record.shape = std::make_unique<btSphereShape>(r);
        } else if (capsule->direction() == 0) {
            record.shape = std::make_unique<btCapsuleShapeX>(r, 2 * half);
        } else if (capsule->direction() == 2) {
            record.shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half);
        } else {
            record.shape = std::make_unique<btCapsuleShape>(r, 2 * half);
        }
        record.volume = Mathf::PI * r * r * (2 * half) + 4.0f / 3.0f * Mathf::PI * r * r * r;
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(&collider)) {
        Vector3 signedScale = collider.transform().lossyScale();
        const auto& vertices = mesh->vertices();
        if (vertices.empty()) return false;
        Vector3 low = Vector3::Scale(vertices[0], signedScale), high = low;
        if (mesh->convex() || forBody) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& v : vertices) {
                Vector3 p = Vector3::Scale(v, signedScale);
                low = Vector3::Min(low, p);
                high = Vector3::Max(high, p);
                hull->addPoint(ToBt(p), false);
            }
            hull->recalcLocalAabb();
            // The hull's margin lies outside it: keep it thin so queries see the authored surface.
            hull->setMargin(0.005f);
            record.shape = std::move(hull);
        } else {
            const auto& triangles = mesh->triangles();
            if (triangles.empty()) return false;
            record.meshVertices.clear();
            for (const Vector3& v : vertices) {
                Vector3 p = Vector3::Scale(v, signedScale);
                low = Vector3::Min(low, p);
                high = Vector3::Max(high, p);
                record.meshVertices.insert(record.meshVertices.end(), {p.x, p.y, p.z});
            }
            record.meshIndices = triangles;
            // A mirroring scale turns the faces inside out; swapping two corners turns them back.
            if (signedScale.x * signedScale.y * signedScale.z < 0)
                for (size_t i = 0; i + 2 < record.meshIndices.size(); i += 3)
                    std::swap(record.meshIndices[i + 1], record.meshIndices[i + 2]);
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(record.meshIndices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(record.meshIndices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(record.meshVertices.data());
            part.m_vertexStride = 3 * sizeof(btScalar);
            record.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
            record.meshInterface->addIndexedMesh(part, PHY_INTEGER);
            record.shape = std::make_unique<btBvhTriangleMeshShape>(record.meshInterface.get(), true);
        }
        Vector3 size = high - low;
        record.volume =
            std::max(size.x, kMinDimension) * std::max(size.y, kMinDimension) * std::max(size.z, kMinDimension);
    } else {
        return false;
    }
    record.shape->setUserPointer(&record);
    return true;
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
    btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
    b.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), b.motion.get(), &emptyShape_, btVector3(1, 1, 1));
    info.m_friction = kDefaultFriction;
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setUserPointer(&b);
    b.rb->setUserIndex(kBodyObject);
    body.record_ = &b;
    bodies_.push_back(std::move(record));
    ApplyBodySettings(b);
    b.rb->setLinearVelocity(ToBt(body.velocity_));
    b.rb->setAngularVelocity(ToBt(body.angularVelocity_));
    world_->addRigidBody(b.rb.get());
    b.inWorld = true;
    topologyDirty_ = true;
    jointsDirty_ = true;
    for (auto& j : joints_)
        if (!j->constraint) j->dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (!record) return;
    body.velocity_ = FromBt(record->rb->getLinearVelocity());
    body.angularVelocity_ = FromBt(record->rb->getAngularVelocity());
    DropJointsOf(*record);
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record->solids)) Detach(*c);
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record->triggers)) Detach(*c);
    if (record->inWorld) world_->removeRigidBody(record->rb.get());
    body.record_ = nullptr;
    size_t slot = record->slot;
    std::swap(bodies_[slot], bodies_.back());
    bodies_[slot]->slot = slot;
    bodies_.pop_back();
    topologyDirty_ = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (!record) return;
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
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    if (b.kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
    } else {
        rb.setMassProps(body.mass(), ToBt(b.inertia * body.mass()));
    }
    rb.updateInertiaTensor();
    RigidbodyConstraints c = body.constraints();
    auto free = [&](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
    if (body.useGravity()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity_));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    // Drag is applied by the pre-step in the engine's own form; Bullet's damping stays off.
    rb.setDamping(0, 0);
    if (rb.getActivationState() != ISLAND_SLEEPING) rb.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::ReaddBody(BodyRecord& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.rb.get());
    world_->addRigidBody(b.rb.get());
    ApplyBodySettings(b);
}

btRigidBody* PhysicsWorld::RigidBodyOf(const Rigidbody& body) const {
    return body.record_ ? body.record_->rb.get() : nullptr;
}

Vector3 PhysicsWorld::BodyPosition(const BodyRecord& b) const {
    const btTransform& t = b.rb->getWorldTransform();
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * b.centerOfMass;
}

Quaternion PhysicsWorld::BodyRotation(const BodyRecord& b) const {
    return FromBt(b.rb->getWorldTransform().getRotation()).normalized();
}

void PhysicsWorld::TeleportBody(BodyRecord& b, const Vector3& position, const Quaternion& rotation) {
    btTransform pose(ToBt(rotation), ToBt(position + rotation * b.centerOfMass));
    b.rb->setWorldTransform(pose);
    b.rb->setInterpolationWorldTransform(pose);
    b.motion->setWorldTransform(pose);
    if (b.rb->getBroadphaseHandle()) world_->updateSingleAabb(b.rb.get());
}

void PhysicsWorld::RebuildCompound(BodyRecord& b) {
    b.compoundDirty = false;
    const Transform& t = b.body->transform();
    Vector3 bodyPosition = t.position();
    Quaternion bodyRotation = t.rotation();
    Quaternion inverse = Quaternion::Inverse(bodyRotation);

    std::sort(b.solids.begin(), b.solids.end(), [](auto* x, auto* y) { return x->id < y->id; });
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // the old compound may still point at them
    std::vector<ColliderRecord*> children;
    float totalVolume = 0;
    Vector3 weighted = Vector3::zero();
    b.layers = 0;
    for (ColliderRecord* c : b.solids) {
        c->layer = c->collider->sceneObject().layer();
        if (!c->shape || c->shapeDirty || !c->builtForBody) {
            retired.push_back(std::move(c->shape));
            if (!BuildShape(*c, true)) continue;
        }
        Vector3 position;
        Quaternion rotation;
        ShapePose(*c->collider, position, rotation);
        c->localPosition = inverse * (position - bodyPosition);
        c->localRotation = (inverse * rotation).normalized();
        children.push_back(c);
        totalVolume += c->volume;
        weighted += c->localPosition * c->volume;
        b.layers |= 1u << c->layer;
    }
    b.centerOfMass = totalVolume > 0 ? weighted / totalVolume : Vector3::zero();

    // Inertia of the parts about the centre of mass, per unit of mass (diagonal in the body frame).
    Vector3 inertia = Vector3::zero();
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderRecord* c : children) {
        Vector3 offset = c->localPosition - b.centerOfMass;
        compound->addChildShape(btTransform(ToBt(c->localRotation), ToBt(offset)), c->shape.get());
        float share = totalVolume > 0 ? c->volume / totalVolume : 1.0f / children.size();
        btVector3 local;
        c->shape->calculateLocalInertia(share, local);
        btMatrix3x3 r(ToBt(c->localRotation));
        for (int k = 0; k < 3; ++k) {
            float value = 0;
            for (int j = 0; j < 3; ++j) value += r[k][j] * r[k][j] * local[j];
            float d2 = offset.sqrMagnitude() - offset[k] * offset[k];
            inertia[k] += value + share * d2;
        }
    }
    if (children.empty()) inertia = Vector3::one() * 0.1f;
    b.inertia = Vector3(std::max(inertia.x, 1e-6f), std::max(inertia.y, 1e-6f), std::max(inertia.z, 1e-6f));

    btVector3 linear = b.rb->getLinearVelocity(), angular = b.rb->getAngularVelocity();
    if (b.inWorld) world_->removeRigidBody(b.rb.get());
    b.rb->setCollisionShape(children.empty() ? static_cast<btCollisionShape*>(&emptyShape_) : compound.get());
    auto oldCompound = std::move(b.compound);
    b.compound = std::move(compound);
    b.children = std::move(children);
    TeleportBody(b, bodyPosition, bodyRotation);
    ApplyBodySettings(b);
    b.rb->setLinearVelocity(linear);
    b.rb->setAngularVelocity(angular);
    if (b.inWorld) world_->addRigidBody(b.rb.get());
    ApplyBodySettings(b);
    // Frames of the joints on this body were measured from the old centre of mass.
    DropJointsOf(b);
}

// ---- Sync, step, write-back -----------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
    if (topologyDirty_) {
        topologyDirty_ = false;
        for (size_t i = 0; i < colliders_.size(); ++i) Rehome(*colliders_[i]);
    }
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        Transform& t = b.body->transform();
        if (t.hasChanged()) TeleportBody(b, t.position(), t.rotation());
        if (b.movePosition || b.moveRotation) {
            Vector3 position = b.movePosition.value_or(BodyPosition(b));
            Quaternion rotation = b.moveRotation.value_or(BodyRotation(b));
            b.movePosition.reset();
            b.moveRotation.reset();
            if (b.kinematic) {
                // Bullet derives the kinematic velocity from this target during the step.
                b.motion->setWorldTransform(btTransform(ToBt(rotation), ToBt(position + rotation * b.centerOfMass)));
                b.movedByStep = true;
            } else {
                TeleportBody(b, position, rotation);
            }
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord& c = *colliders_[i];
        Collider& collider = *c.collider;
        Transform& t = collider.transform();
        bool solid = c.body && !c.trigger;
        int layer = collider.sceneObject().layer();
        if (layer != c.layer) {
            c.layer = layer;
            if (solid)
                c.body->compoundDirty = true;
            else
                ReaddObject(c);
        }
        if (t.hasChanged()) {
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
                ShapePose(collider, position, rotation);
                if (!Near(inverse * (position - bt.position()), c.localPosition, 1e-5f) ||
                    !Near((inverse * rotation).normalized(), c.localRotation, 1e-7f))
                    c.body->compoundDirty = true;
            } else if (c.inWorld) {
                PlaceOwnObject(c);
            }
        }
        if (c.shapeDirty) {
            if (solid) {
                c.body->compoundDirty = true;
            } else {
                BodyRecord* body = c.body;
                Detach(c);
                Attach(c, body);
            }
        }
    }
    for (auto& b : bodies_)
        if (b->compoundDirty) RebuildCompound(*b);
    for (auto& b : bodies_) b->body->transform().SetHasChanged(false);
    for (auto& c : colliders_) c->collider->transform().SetHasChanged(false);
    if (jointsDirty_) {
        jointsDirty_ = false;
        for (auto& j : joints_)
            if (j->dirty) BuildJoint(*j);
    }
}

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
        auto* joint = dynamic_cast<HingeJoint*>(j.joint);
        if (!joint || !joint->useSpring() || !j.constraint || !j.constraint->isEnabled()) continue;
        const JointSpring& spring = joint->spring();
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
    Sync();
    world_->getSolverInfo().m_numIterations = std::max(1, Engine::Instance().settings().solverIterations);
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    BreakJoints();
    std::map<PairKey, PairState> current;
    CollectPairs(current);
    Dispatch(current);
    stepping_ = false;
}

void PhysicsWorld::WriteBack() {
    struct Entry {
        int depth;
        int64_t id;
        BodyRecord* body;
    };
    std::vector<Entry> moved;
    for (auto& b : bodies_) {
        bool dynamic = !b->kinematic && b->rb->getActivationState() != ISLAND_SLEEPING;
        if (dynamic || b->movedByStep) moved.push_back({Depth(b->body->transform()), b->id, b.get()});
    }
    // Parents first, so a child body's own pose is written last.
    std::sort(moved.begin(), moved.end(),
              [](const Entry& x, const Entry& y) { return x.depth != y.depth ? x.depth < y.depth : x.id < y.id; });
    for (const Entry& e : moved) {
        BodyRecord& b = *e.body;
        b.movedByStep = false;
        Transform& t = b.body->transform();
        t.SetPositionAndRotation(BodyPosition(b), BodyRotation(b));
        t.SetHasChanged(false);
        for (ColliderRecord* c : b.solids) c->collider->transform().SetHasChanged(false);
    }
}

// ---- Joints ---------------------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.record_) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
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
    size_t slot = record->slot;
    std::swap(joints_[slot], joints_.back());
    joints_[slot]->slot = slot;
    joints_.pop_back();
}

void PhysicsWorld::JointChanged(Joint& joint) {
    if (!joint.record_) return;
    DropJoint(*joint.record_);
    joint.record_->dirty = true;
    jointsDirty_ = true;
}

void PhysicsWorld::DropJoint(JointRecord& j) {
    if (j.constraint && world_) world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
}

void PhysicsWorld::DropJointsOf(BodyRecord& body) {
    for (auto& j : joints_) {
        if (j->a == &body || j->b == &body) {
            DropJoint(*j);
            j->dirty = true;
            jointsDirty_ = true;
        }
    }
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
    const Transform& ta = own->transform();

    Vector3 axis = joint.axis().normalized();
    if (axis.sqrMagnitude() == 0) axis = Vector3::right();
    Vector3 secondary = Vector3::up();
    if (auto* character = dynamic_cast<CharacterJoint*>(&joint)) secondary = character->swingAxis();
    if (auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint)) secondary = configurable->secondaryAxis();
    Quaternion frameRotation = FrameRotation(ta.rotation() * axis, ta.rotation() * secondary);
    bool hinge = dynamic_cast<HingeJoint*>(&joint) != nullptr;
    if (hinge) {
        // Bullet turns a hinge about the frame's Z axis.
        frameRotation = frameRotation * Quaternion::FromToRotation(Vector3::forward(), Vector3::right());
    }
    Vector3 anchorWorld = ta.TransformPoint(joint.anchor());
    btTransform worldFrame(ToBt(frameRotation), ToBt(anchorWorld));
    btTransform frameA = a.rb->getWorldTransform().inverse() * worldFrame;

    Vector3 connectedWorld = anchorWorld;
    if (joint.autoConfigureConnectedAnchor()) {
        joint.connectedAnchor_ = other ? other->body->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
    } else {
        connectedWorld =
            other ? other->body->transform().TransformPoint(joint.connectedAnchor()) : joint.connectedAnchor();
    }
    btTransform worldFrameB(ToBt(frameRotation), ToBt(connectedWorld));
    btRigidBody& rbB = other ? *other->rb : btTypedConstraint::getFixedBody();
    btTransform frameB = other ? other->rb->getWorldTransform().inverse() * worldFrameB : worldFrameB;

    std::unique_ptr<btTypedConstraint> constraint;
    if (auto* h = dynamic_cast<HingeJoint*>(&joint)) {
        auto c = std::make_unique<btHingeConstraint>(*a.rb, rbB, frameA, frameB);
        if (h->useLimits()) c->setLimit(h->limits().min * Mathf::Deg2Rad, h->limits().max * Mathf::Deg2Rad);
        if (h->useMotor())
            c->enableAngularMotor(true, h->motor().targetVelocity * Mathf::Deg2Rad,
                                  h->motor().force * Engine::Instance().timeState().fixedDeltaTime);
        constraint = std::move(c);
    } else if (auto* ch = dynamic_cast<CharacterJoint*>(&joint)) {
        auto c = std::make_unique<btConeTwistConstraint>(*a.rb, rbB, frameA, frameB);
        float twist = std::max(std::fabs(ch->lowTwistLimit().limit), std::fabs(ch->highTwistLimit().limit));
        // Bullet's first swing span turns about the frame's Z axis, the second about Y (the swing axis).
        c->setLimit(std::fabs(ch->swing2Limit().limit) * Mathf::Deg2Rad,
                    std::fabs(ch->swing1Limit().limit) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
        constraint = std::move(c);
    } else if (auto* cj = dynamic_cast<ConfigurableJoint*>(&joint)) {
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
    } else {
        constraint = std::make_unique<btFixedConstraint>(*a.rb, rbB, frameA, frameB);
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
    std::vector<Joint*> broken;
    for (auto& j : joints_)
        if (j->constraint && !j->constraint->isEnabled()) broken.push_back(j->joint);
    for (Joint* joint : broken) {
        DropJoint(*joint->record_);
        joint->record_->dirty = false;
        Destroy(*joint);
    }
}

// ---- Pairing and events ---------------------------------------------------------------------------------------

ColliderRecord* PhysicsWorld::ColliderOf(const btCollisionObject* object, int index) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
        auto* body = static_cast<BodyRecord*>(object->getUserPointer());
        if (index >= 0 && index < static_cast<int>(body->children.size())) return body->children[index];
        if (body->children.size() == 1) return body->children[0];
    }
    return nullptr;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Side {
        const BodyRecord* body = nullptr;
        uint32_t layers = 0;
        bool trigger = false;
        bool dynamic = false;
    };
    auto describe = [](const btCollisionObject* o, Side& s) {
        if (!o) return false;
        if (o->getUserIndex() == kBodyObject) {
            s.body = static_cast<const BodyRecord*>(o->getUserPointer());
            s.layers = s.body->layers;
            s.dynamic = !s.body->kinematic;
            return true;
        }
        if (o->getUserIndex() == kColliderObject) {
            auto* c = static_cast<const ColliderRecord*>(o->getUserPointer());
            s.body = c->body;
            s.layers = 1u << c->layer;
            s.trigger = c->trigger;
            s.dynamic = c->body && !c->body->kinematic && !c->trigger;
            return true;
        }
        return false;
    };
    Side sa, sb;
    if (!describe(a, sa) || !describe(b, sb)) return false;
    if (sa.body && sa.body == sb.body) return false;
    if (!LayersCollide(sa.layers, sb.layers)) return false;
    if (sa.trigger || sb.trigger) return sa.body || sb.body;
    return sa.dynamic || sb.dynamic;
}

void PhysicsWorld::CollectPairs(std::map<PairKey, PairState>& out) {
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderRecord* c0 = ColliderOf(o0, point.m_index0);
            ColliderRecord* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (c0->body && c0->body == c1->body) continue;
            bool trigger = c0->trigger || c1->trigger;
            float distance = point.getDistance();
            if (trigger ? distance > 0 : distance > kContactOffset) continue;
            if (!Layers::Collides(c0->layer, c1->layer)) continue;
            Vector3 normal = FromBt(point.m_normalWorldOnB);  // towards c0
            Vector3 impulse = normal * point.getAppliedImpulse();
            Vector3 position = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            if (c0->id > c1->id) {
                std::swap(c0, c1);
                normal = -normal;
                impulse = -impulse;
            }
            auto [it, added] = out.try_emplace(PairKey{c0->id, c1->id});
            PairState& s = it->second;
            if (added) {
                s.a = c0->collider;
                s.b = c1->collider;
                s.bodyA = c0->body ? c0->body->body : nullptr;
                s.bodyB = c1->body ? c1->body->body : nullptr;
                s.idA = c0->id;
                s.idB = c1->id;
                s.trigger = trigger;
                Vector3 va = c0->body ? c0->body->preStepVelocity : Vector3::zero();
                Vector3 vb = c1->body ? c1->body->preStepVelocity : Vector3::zero();
                s.relativeVelocity = vb - va;
            }
            s.points.emplace_back(position, normal);
            s.separations.push_back(distance);
            s.impulseOnA += impulse;
        }
    }
}

void PhysicsWorld::ForgetPairsOf(int64_t colliderId) {
    std::erase_if(
        pairs_, [&](const auto& entry) { return entry.first.first == colliderId || entry.first.second == colliderId; });
}

void PhysicsWorld::Dispatch(std::map<PairKey, PairState>& current) {
    enum Phase { kEnter, kStay, kExit };
    struct Event {
        Phase phase;
        PairState state;
    };
    std::vector<Event> triggers, collisions;
    // The contact points go with the event; the kept pair needs only who touched whom for its exit later.
    auto add = [&](Phase phase, PairState& s) {
        Event& e = (s.trigger ? triggers : collisions).emplace_back();
        e.phase = phase;
        std::vector<std::pair<Vector3, Vector3>> points = std::move(s.points);
        std::vector<float> separations = std::move(s.separations);
        s.points.clear();
        s.separations.clear();
        e.state = s;
        e.state.points = std::move(points);
        e.state.separations = std::move(separations);
    };
    auto cur = current.begin();
    auto prev = pairs_.begin();
    while (cur != current.end() || prev != pairs_.end()) {
        if (prev == pairs_.end() || (cur != current.end() && cur->first < prev->first)) {
            add(kEnter, cur->second);
            ++cur;
        } else if (cur == current.end() || prev->first < cur->first) {
            add(kExit, prev->second);
            ++prev;
        } else {
            // A pair that switched between trigger and solid contact ends one kind and begins the other.
            if (cur->second.trigger != prev->second.trigger) {
                add(kExit, prev->second);
                add(kEnter, cur->second);
            } else {
                add(kStay, cur->second);
            }
            ++cur;
            ++prev;
        }
    }
    pairs_ = std::move(current);

    auto pairLive = [](const PairState& s) {
        Collider* a = s.a.Get();
        Collider* b = s.b.Get();
        return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
    };
    // The collider's object, then its body's object when that is another one.
    struct Receivers {
        Ref<SceneObject> objects[2];
        int count = 0;
    };
    auto receivers = [](Collider* collider, const Ref<Rigidbody>& body) {
        Receivers out;
        out.objects[out.count++] = Ref<SceneObject>(&collider->sceneObject());
        if (Rigidbody* b = body.Get(); b && &b->sceneObject() != &collider->sceneObject())
            out.objects[out.count++] = Ref<SceneObject>(&b->sceneObject());
        return out;
    };
    auto listens = [](const Receivers& r, uint32_t flag) {
        for (int i = 0; i < r.count; ++i)
            if (SceneObject* object = r.objects[i].Get())
                for (Component* c : object->components())
                    if (c && (c->GetType().callbacks & flag)) return true;
        return false;
    };
    auto deliver = [&](const PairState& s, const Ref<SceneObject>& target, uint32_t flag, const char* what,
                       auto&& call) {
        SceneObject* object = target.Get();
        if (!object) return;
        std::vector<Ref<Component>> components;
        for (Component* c : object->components())
            if (c && (c->GetType().callbacks & flag)) components.emplace_back(c);
        for (const Ref<Component>& ref : components) {
            Component* component = ref.Get();
            if (!component || !pairLive(s) || !object->activeInHierarchy()) continue;
            try {
                call(*component);
            } catch (...) {
                Debug::LogException(std::current_exception(), std::string(what) + " of " + object->name());
            }
        }
    };

    static const char* const kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* const kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    static const uint32_t kTriggerFlags[] = {kCallsTriggerEnter, kCallsTriggerStay, kCallsTriggerExit};
    static const uint32_t kCollisionFlags[] = {kCallsCollisionEnter, kCallsCollisionStay, kCallsCollisionExit};
    const CallbackAccess::TriggerCallback triggerCalls[] = {
        CallbackAccess::TriggerEnter(), CallbackAccess::TriggerStay(), CallbackAccess::TriggerExit()};
    const CallbackAccess::CollisionCallback collisionCalls[] = {
        CallbackAccess::CollisionEnter(), CallbackAccess::CollisionStay(), CallbackAccess::CollisionExit()};

    for (const Event& e : triggers) {
        const PairState& s = e.state;
        if (!pairLive(s)) continue;
        uint32_t flag = kTriggerFlags[e.phase];
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? s.a.Get() : s.b.Get();
            if (!self) break;
            Receivers targets = receivers(self, side == 0 ? s.bodyA : s.bodyB);
            if (!listens(targets, flag)) continue;
            Ref<Collider> other = side == 0 ? s.b : s.a;
            for (int i = 0; i < targets.count; ++i) {
                deliver(s, targets.objects[i], flag, kTriggerNames[e.phase], [&](Component& c) {
                    if (Collider* o = other.Get()) (c.*triggerCalls[e.phase])(*o);
                });
            }
        }
    }
    for (const Event& e : collisions) {
        const PairState& s = e.state;
        if (!pairLive(s)) continue;
        uint32_t flag = kCollisionFlags[e.phase];
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? s.a.Get() : s.b.Get();
            Collider* other = side == 0 ? s.b.Get() : s.a.Get();
            if (!self || !other) break;
            Receivers targets = receivers(self, side == 0 ? s.bodyA : s.bodyB);
            if (!listens(targets, flag)) continue;
            float sign = side == 0 ? 1.0f : -1.0f;
            std::vector<ContactPoint> contacts;
            if (e.phase != kExit) {
                contacts.reserve(s.points.size());
                for (size_t i = 0; i < s.points.size(); ++i)
                    contacts.emplace_back(s.points[i].first, s.points[i].second * sign, s.separations[i], self, other);
            }
            Collision collision(other, (side == 0 ? s.bodyB : s.bodyA).Get(), s.relativeVelocity * sign,
                                e.phase == kExit ? Vector3::zero() : s.impulseOnA * sign, std::move(contacts));
            for (int i = 0; i < targets.count; ++i)
                deliver(s, targets.objects[i], flag, kCollisionNames[e.phase],
                        [&](Component& c) { (c.*collisionCalls[e.phase])(collision); });
        }
    }
}

// ---- Queries --------------------------------------------------------------------------------------------------

bool PhysicsWorld::Reports(const ColliderRecord& record, int layerMask, QueryTriggerInteraction triggers) const {
    if (!(static_cast<uint32_t>(layerMask) & (1u << record.layer))) return false;
    return !record.trigger || HitsTriggers(triggers);
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                          : triggers == QueryTriggerInteraction::Collide;
}

float PhysicsWorld::QueryLength(const Vector3& origin, const Vector3& direction, float maxDistance) const {
    // An endless query is cut where the world ends: Bullet needs an end point, and a huge one costs precision.
    btVector3 low, high;
    broadphase_->getBroadphaseAabb(low, high);
    float far = 0;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? high.x() : low.x(), (i & 2) ? high.y() : low.y(), (i & 4) ? high.z() : low.z());
        far = std::max(far, Vector3::Dot(corner - origin, direction));
    }
    return std::min(maxDistance, far + 1.0f);
}

bool PhysicsWorld::OriginInside(const ColliderRecord& record, const Vector3& origin) const {
    if (auto* mesh = dynamic_cast<const MeshCollider*>(record.collider); mesh && !mesh->convex() && !record.body)
        return false;
    return (record.collider->ClosestPoint(origin) - origin).sqrMagnitude() < 1e-10f;
}

namespace {

bool ObjectMayReport(const btCollisionObject* o, int layerMask, bool hitTriggers) {
    if (o->getUserIndex() == kBodyObject)
        return (static_cast<const BodyRecord*>(o->getUserPointer())->layers & static_cast<uint32_t>(layerMask)) != 0;
    if (o->getUserIndex() == kColliderObject) {
        auto* c = static_cast<const ColliderRecord*>(o->getUserPointer());
        return (static_cast<uint32_t>(layerMask) & (1u << c->layer)) && (!c->trigger || hitTriggers);
    }
    return false;
}

// A query's layer mask and trigger mode, applied by Bullet before it tests a pair.
template <class Callback>
struct QueryFilter : Callback {
    int mask = 0;
    bool hitTriggers = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayReport(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers);
    }
};

// Bullet rounds box edges by the collision margin; a ray gets the exact box instead (slab test in box space).
bool ExactBoxHit(const BoxCollider& box, const Vector3& origin, const Vector3& direction, float& distance,
                 Vector3& normal) {
    const Transform& t = box.transform();
    Quaternion inverse = Quaternion::Inverse(t.rotation());
    Vector3 o = inverse * (origin - t.TransformPoint(box.center()));
    Vector3 d = inverse * direction;
    Vector3 half = box.scaledHalfExtents();
    float enter = -Mathf::Infinity, exit = Mathf::Infinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        float s = -1;
        if (t0 > t1) std::swap(t0, t1), s = 1;
        if (t0 > enter) enter = t0, axis = i, sign = s;
        exit = std::min(exit, t1);
    }
    if (axis < 0 || enter > exit || enter < 0) return false;
    Vector3 n = Vector3::zero();
    n[axis] = sign;
    distance = enter;
    normal = t.rotation() * n;
    return true;
}

}  // namespace

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
    Sync();
    float length = QueryLength(origin, direction, maxDistance);
    if (!(length > 0)) return;
    bool hitTriggers = HitsTriggers(triggers);
    struct Candidate {
        ColliderRecord* record;
        float distance;
        Vector3 normal;
    };
    struct Callback final : QueryFilter<btCollisionWorld::RayResultCallback> {
        std::vector<Candidate> hits;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRecord* c = PhysicsWorld::ColliderOf(r.m_collisionObject, index);
            if (!c) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.push_back({c, r.m_hitFraction, FromBt(n.safeNormalize())});
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // keep going: every hit is wanted
        }
    } callback;
    callback.mask = layerMask;
    callback.hitTriggers = hitTriggers;
    callback.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    float castLength = length + EndSlack(maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * castLength);
    world_->rayTest(from, to, callback);

    std::vector<Candidate> best;  // the nearest hit per collider (a mesh may be crossed more than once)
    for (Candidate& c : callback.hits) {
        if (!Reports(*c.record, layerMask, triggers)) continue;
        c.distance *= castLength;
        if (auto* box = dynamic_cast<const BoxCollider*>(c.record->collider))
            if (!ExactBoxHit(*box, origin, direction, c.distance, c.normal)) continue;
        auto it = std::find_if(best.begin(), best.end(), [&](const Candidate& b) { return b.record == c.record; });
        if (it == best.end())
            best.push_back(c);
        else if (c.distance < it->distance)
            *it = c;
    }
    std::sort(best.begin(), best.end(), [](const Candidate& x, const Candidate& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.record->id < y.record->id;
    });
    for (const Candidate& c : best) {
        if (c.distance > maxDistance + EndSlack(maxDistance) || OriginInside(*c.record, origin)) continue;
        float distance = std::min(c.distance, maxDistance);
        out.emplace_back(origin + direction * distance, c.normal, distance, c.record->collider);
    }
}

bool PhysicsWorld::OverlapsSphere(ColliderRecord& record, const Vector3& center, float radius) {
    const btCollisionObject* target = record.inWorld ? record.object.get()
                                      : record.body  ? record.body->rb.get()
                                                     : nullptr;
    if (!target) return false;
    btSphereShape sphere(std::max(radius, kMinDimension));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        const btCollisionObject* target;
        ColliderRecord* wanted;
        bool found = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            bool probeFirst = w0->getCollisionObject() == probe;
            int index = probeFirst ? index1 : index0;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            if (cp.getDistance() <= 0 && PhysicsWorld::ColliderOf(other, index) == wanted) found = true;
            return 0;
        }
    } callback;
    callback.probe = &probe;
    callback.target = target;
    callback.wanted = &record;
    world_->contactPairTest(&probe, const_cast<btCollisionObject*>(target), callback);
    return callback.found;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    Sync();
    float length = QueryLength(origin, direction, maxDistance + radius) - radius;
    length = std::min(length, maxDistance);
    if (!(length > 0)) return false;
    bool hitTriggers = HitsTriggers(triggers);
    struct Candidate {
        ColliderRecord* record;
        float fraction;
        Vector3 point, normal;
    };
    struct Callback final : QueryFilter<btCollisionWorld::ConvexResultCallback> {
        std::vector<Candidate> hits;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRecord* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, index);
            if (!c) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.push_back({c, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n.safeNormalize())});
            return m_closestHitFraction;
        }
    } callback;
    callback.mask = layerMask;
    callback.hitTriggers = hitTriggers;
    btSphereShape sphere(std::max(radius, kMinDimension));
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    float castLength = length + EndSlack(maxDistance);
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * castLength));
    world_->convexSweepTest(&sphere, from, to, callback, 0);

    std::sort(callback.hits.begin(), callback.hits.end(), [](const Candidate& x, const Candidate& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.record->id < y.record->id;
    });
    std::vector<ColliderRecord*> overlapping;  // already touching the start sphere: not reported
    for (const Candidate& c : callback.hits) {
        if (!Reports(*c.record, layerMask, triggers)) continue;
        if (std::find(overlapping.begin(), overlapping.end(), c.record) != overlapping.end()) continue;
        if (OverlapsSphere(*c.record, origin, radius)) {
            overlapping.push_back(c.record);
            continue;
        }
        float distance = c.fraction * castLength;
        if (distance > maxDistance + EndSlack(maxDistance)) return false;
        Vector3 normal = Vector3::Dot(c.normal, direction) > 0 ? -c.normal : c.normal;
        hit = RaycastHit(c.point, normal, std::min(distance, maxDistance), c.record->collider);
        return true;
    }
    return false;
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers,
                                 std::vector<Collider*>& out) {
    Sync();
    bool hitTriggers = HitsTriggers(triggers);
    btSphereShape sphere(std::max(radius, kMinDimension));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    struct Callback final : QueryFilter<btCollisionWorld::ContactResultCallback> {
        const btCollisionObject* probe;
        std::vector<ColliderRecord*> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            bool probeFirst = w0->getCollisionObject() == probe;
            int index = probeFirst ? index1 : index0;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            if (cp.getDistance() > 0) return 0;
            if (ColliderRecord* c = PhysicsWorld::ColliderOf(other, index))
                if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return 0;
        }
    } callback;
    callback.probe = &probe;
    callback.mask = layerMask;
    callback.hitTriggers = hitTriggers;
    world_->contactTest(&probe, callback);
    std::sort(callback.found.begin(), callback.found.end(), [](auto* x, auto* y) { return x->id < y->id; });
    for (ColliderRecord* c : callback.found)
        if (Reports(*c, layerMask, triggers)) out.push_back(c->collider);
}

}  // namespace engine::detail
