#pragma once

// Private to the physics service: the only header that names Bullet types. Game code never includes it.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace engine::detail {

struct BodyRecord;

// Which record a Bullet collision object's user pointer holds.
enum RecordKind : int { kBodyObject = 1, kColliderObject = 2 };

// Told once, at registration, so no step or query asks the component's class again.
enum class ColliderKind { Box, Sphere, Capsule, Mesh, Other };
enum class JointKind { Fixed, Hinge, Character, Configurable };

struct ColliderRecord {
    Collider* collider = nullptr;
    int64_t id = 0;
    ColliderKind kind = ColliderKind::Other;
    // The collision and trigger callbacks its object and its body's object listen to, as of step listenersStep.
    uint32_t listeners = 0;
    uint64_t listenersStep = 0;
    // Mesh data outlives the shape that reads it.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::unique_ptr<btCollisionShape> shape;
    // Own object: static colliders and triggers. Solid colliders of a body are children of its compound instead.
    std::unique_ptr<btCollisionObject> object;
    BodyRecord* body = nullptr;
    bool trigger = false;
    bool inWorld = false;
    bool shapeDirty = true;
    bool builtForBody = false;
    int layer = 0;
    Vector3 builtScale;
    // Placement relative to the body frame, as last built into the compound.
    Vector3 localPosition;
    Quaternion localRotation;
    float volume = 0;
    size_t slot = 0;
};

struct BodyRecord {
    Rigidbody* body = nullptr;
    int64_t id = 0;
    std::unique_ptr<btCompoundShape> compound;
    // Kinematic bodies only: Bullet moves them to the motion state's pose during the step.
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderRecord*> solids;    // solid colliders attached to the body
    // Those in the body's shape, in child index order. A single one at the body's origin is the shape itself (no
    // compound).
    std::vector<ColliderRecord*> children;
    std::vector<ColliderRecord*> triggers;
    Vector3 centerOfMass = Vector3::zero();  // in the body frame
    Vector3 inertia = Vector3::one();
    uint32_t layers = 0;
    bool inWorld = false;
    bool compoundDirty = false;  // listed in reshape_
    bool kinematic = false;
    // Every axis frozen: the step cannot move it, so it is never written back.
    bool frozen = false;
    bool movedByStep = false;
    Vector3 preStepVelocity;
    int depth = 0;  // in the hierarchy, for the write-back order
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    size_t slot = 0;
};

struct JointRecord {
    Joint* joint = nullptr;
    JointKind kind = JointKind::Fixed;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    // Neither body can move this step and the joint cannot break: its rows would change nothing, so it gives none.
    bool resting = false;
    bool dirty = true;
    // The joint frames in the frames of the bodies' transforms (the world's for a missing body B), measured at the
    // first build; rebuilds of the bodies' shapes keep them, so the authored limits keep their zero.
    bool framed = false;
    btTransform localA, localB;
    size_t slot = 0;
};

// The Bullet world behind engine::Physics and the records of every registered body, collider and joint.
class PhysicsWorld final : public TransformWatcher {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Registration (from the components' OnEnable / OnDisable / OnDestroy)
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderShapeChanged(Collider& collider);
    void ColliderKindChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint);
    // The anchors moved: a built joint's ends move in place, its reference pose kept.
    void JointAnchorsChanged(Joint& joint);

    // Simulation
    // Brings the simulation up to date with the scene: the changed transforms only, plus MovePosition targets when
    // a step follows.
    void Sync() { Sync(false); }
    void Step(float dt);
    void Reset();
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Queries (inputs already checked and normalized by Physics)
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit& hit);
    void OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>& out);

    // For the components
    btRigidBody* RigidBodyOf(const Rigidbody& body) const;
    Vector3 BodyPosition(const BodyRecord& record) const;
    Quaternion BodyRotation(const BodyRecord& record) const;
    void TeleportBody(BodyRecord& record, const Vector3& position, const Quaternion& rotation);

    // The collider a contact or query point belongs to (index: the compound child, when the object is a body).
    static ColliderRecord* ColliderOf(const btCollisionObject* object, int index);
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;

    void Changed(Transform& transform) override;

private:
    // One point of a step's contacts, between colliders a and b (a the lower instance id).
    struct Contact {
        int64_t idA = 0, idB = 0;
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        Vector3 point, normal;  // normal towards a
        Vector3 impulseOnA;
        float separation = 0;
        int order = 0;  // as Bullet listed it: keeps the points of a pair in a stable order
    };
    // A touching pair of a step, with its points a range of contacts_.
    struct Pair {
        int64_t idA = 0, idB = 0;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        bool trigger = false;
        Vector3 relativeVelocity;  // b minus a
        Vector3 impulseOnA;
        uint32_t listeners = 0;  // the callbacks either side listens to
        uint32_t first = 0, count = 0;
    };
    enum Phase { kEnter, kStay, kExit };
    struct Event {
        Phase phase;
        bool trigger;
        const Pair* pair;
    };

    BodyRecord* FindBody(const Collider& collider) const;
    void CreateWorld();
    void DestroyWorld();
    void Rehome(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void Attach(ColliderRecord& record, BodyRecord* body);
    bool BuildShape(ColliderRecord& record, bool forBody);
    void PlaceOwnObject(ColliderRecord& record);
    void RebuildCompound(BodyRecord& record);
    void MarkShapeDirty(BodyRecord& record);
    void ApplyBodySettings(BodyRecord& record);
    void SetKinematicMotion(BodyRecord& record);
    void Sync(bool forStep);
    void SyncTransform(Transform& transform);
    void SyncCollider(ColliderRecord& record, bool moved);
    void Watch(Transform& transform);
    void Unwatch(Transform& transform);
    void ReaddBody(BodyRecord& record);
    void ReaddObject(ColliderRecord& record);
    void BuildJoint(JointRecord& record);
    void MeasureFrames(JointRecord& record);
    void PlaceAnchors(JointRecord& record);
    void DropJoint(JointRecord& record);
    // keepFrames: the bodies stay, only their shapes change.
    void DropJointsOf(BodyRecord& body, bool keepFrames);
    void WriteBack();
    void BreakJoints();
    void MarkRestingJoints();
    uint32_t ListenersOf(ColliderRecord& record);
    void CollectPairs();
    void Dispatch();
    void Deliver(const Event& event);
    void ForgetPairsOf(int64_t colliderId);
    float QueryLength(const Vector3& origin, const Vector3& direction, float maxDistance) const;
    bool Reports(const ColliderRecord& record, int layerMask, QueryTriggerInteraction triggers) const;
    // Whether a query in this trigger mode reports trigger colliders.
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    bool OriginInside(const ColliderRecord& record, const Vector3& origin) const;
    bool OverlapsSphere(ColliderRecord& record, const Vector3& center, float radius);
    static void PreTick(btDynamicsWorld* world, btScalar dt);
    void OnPreTick(float dt);
    void ApplyHingeSprings(float dt);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btEmptyShape emptyShape_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    // The pairs of the last step and of this one, sorted by their ids; only pairs with a listener on either side.
    std::vector<Pair> pairs_, current_;
    std::vector<Contact> contacts_;
    std::vector<Event> events_;
    std::vector<Ref<Component>> receivers_;
    // Colliders that left the simulation since the last step: their pairs end with no exit.
    std::vector<int64_t> forgotten_;
    // Transforms of colliders and bodies changed since the last sync (layer changes of their objects too).
    std::vector<Ref<Transform>> changed_;
    std::unordered_map<Transform*, int> watched_;  // by how many of our colliders and bodies
    std::vector<BodyRecord*> reshape_;     // bodies whose shape is built again at the next sync
    std::vector<BodyRecord*> writeOrder_;  // parents first; rebuilt when bodies come, go or change depth
    std::vector<Joint*> broken_;
    // A ray query's raw and per-collider hits, kept between queries so a query every frame allocates nothing.
    struct RayCandidate {
        ColliderRecord* record;
        float distance;
        Vector3 normal;
    };
    std::vector<RayCandidate> rayHits_, rayBest_;
    uint64_t stepCount_ = 0;
    bool writeOrderDirty_ = false;
    bool topologyDirty_ = false;
    bool jointsDirty_ = false;
    bool stepping_ = false;
    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
};

}  // namespace engine::detail
