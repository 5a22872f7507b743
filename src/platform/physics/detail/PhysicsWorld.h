#pragma once

// Private to the physics service: the only header that names Bullet types. Game code never includes it.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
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

struct ColliderRecord {
    Collider* collider = nullptr;
    int64_t id = 0;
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
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderRecord*> solids;    // solid colliders attached to the body
    std::vector<ColliderRecord*> children;  // those in the compound, in child index order
    std::vector<ColliderRecord*> triggers;
    Vector3 centerOfMass = Vector3::zero();  // in the body frame
    Vector3 inertia = Vector3::one();
    uint32_t layers = 0;
    bool inWorld = false;
    bool compoundDirty = true;
    bool kinematic = false;
    bool movedByStep = false;
    Vector3 preStepVelocity;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    size_t slot = 0;
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    bool dirty = true;
    size_t slot = 0;
};

// The Bullet world behind engine::Physics and the records of every registered body, collider and joint.
class PhysicsWorld {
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

    // Simulation
    void Sync();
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

private:
    struct PairState {
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        int64_t idA = 0, idB = 0;
        bool trigger = false;
        Vector3 relativeVelocity;  // b minus a
        Vector3 impulseOnA;
        std::vector<std::pair<Vector3, Vector3>> points;  // point, normal towards a
        std::vector<float> separations;
    };
    using PairKey = std::pair<int64_t, int64_t>;

    BodyRecord* FindBody(const Collider& collider) const;
    void CreateWorld();
    void DestroyWorld();
    void Rehome(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void Attach(ColliderRecord& record, BodyRecord* body);
    bool BuildShape(ColliderRecord& record, bool forBody);
    void PlaceOwnObject(ColliderRecord& record);
    void RebuildCompound(BodyRecord& record);
    void ApplyBodySettings(BodyRecord& record);
    void ReaddBody(BodyRecord& record);
    void ReaddObject(ColliderRecord& record);
    void BuildJoint(JointRecord& record);
    void DropJoint(JointRecord& record);
    void DropJointsOf(BodyRecord& body);
    void WriteBack();
    void BreakJoints();
    void CollectPairs(std::map<PairKey, PairState>& out);
    void Dispatch(std::map<PairKey, PairState>& current);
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
    std::map<PairKey, PairState> pairs_;
    bool topologyDirty_ = false;
    bool jointsDirty_ = false;
    bool stepping_ = false;
    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
};

}  // namespace engine::detail
