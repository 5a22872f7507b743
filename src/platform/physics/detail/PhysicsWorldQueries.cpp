// Queries: rays, sphere casts and sphere overlaps against the synced world, filtered by layer mask and trigger mode.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/WorldShared.h"

namespace engine::detail {

namespace {

// Bullet keeps only hits short of a cast's end; casts run this much further so a hit exactly at maxDistance counts,
// and the slack also absorbs the rounding of the computed distance.
float EndSlack(float maxDistance) {
    // The cap keeps the slack finite for an endless query: an infinite maxDistance gives about
    // 1000, while a maxDistance of 100 gives 1e-4 + 1e-4 = 0.0002.
    return 1e-4f + 1e-6f * std::min(maxDistance, 1e9f);
}

}  // namespace

// ---- Queries --------------------------------------------------------------------------------------------------

bool PhysicsWorld::Reports(const ColliderRecord& record, int layerMask, QueryTriggerInteraction triggers) const {
    // The unsigned casts make layer 31 an ordinary bit and let a mask of -1 select every layer;
    // record.layer has to stay within 0 to 31 for the shift to be defined.
    if (!(static_cast<uint32_t>(layerMask) & (1u << record.layer))) return false;
    return !record.trigger || HitsTriggers(triggers);
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    // A mode other than UseGlobal and Collide leaves triggers out.
    return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                          : triggers == QueryTriggerInteraction::Collide;
}

float PhysicsWorld::QueryLength(const Vector3& origin, const Vector3& direction, float maxDistance) const {
    // An endless query is cut where the world ends: Bullet needs an end point, and a huge one costs precision.
    btVector3 low, high;
    broadphase_->getBroadphaseAabb(low, high);
    // Starting from 0 means a world lying wholly behind the origin still yields a length of at
    // most 1, never a negative reach. With bounds from -10 to 10 on x, an origin at x = -30 and
    // direction +x, the farthest corner projects to 40, so the query is cut at 41. The projection
    // is a true distance only for a unit direction.
    float far = 0;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? high.x() : low.x(), (i & 2) ? high.y() : low.y(), (i & 4) ? high.z() : low.z());
        far = std::max(far, Vector3::Dot(corner - origin, direction));
    }
    return std::min(maxDistance, far + 1.0f);
}

bool PhysicsWorld::OriginInside(const ColliderRecord& record, const Vector3& origin) const {
    // A non-convex mesh without a body is treated as a surface with no inside, so a ray starting
    // on it can still report it.
    if (record.kind == ColliderKind::Mesh && !static_cast<const MeshCollider*>(record.collider)->convex() &&
        !record.body)
        return false;
    // The limit is on the squared length, so an origin within 1e-5 of the closest point counts as
    // inside, which includes one lying on the surface.
    return (record.collider->ClosestPoint(origin) - origin).sqrMagnitude() < 1e-10f;
}

namespace {

// A coarse test per Bullet object. A body passes when one of its layers matches, whatever its
// colliders' trigger flags, so callers must still run Reports on the collider actually hit.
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
    // The base version is not called, so Bullet's own filter groups and masks have no say in a
    // query.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayReport(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers);
    }
};

// The collider a ray or sweep result hit, with the hit normal in world space.
template <class Result>
ColliderRecord* HitOf(const Result& r, const btCollisionObject* object, bool normalInWorldSpace, Vector3& normal) {
    // Bullet leaves the shape info null when the hit shape has no parts to tell apart; ColliderOf
    // then gets -1 instead of a triangle or child index.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = PhysicsWorld::ColliderOf(object, index);
    if (!c) return nullptr;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    normal = FromBt(n.safeNormalize());
    return c;
}

// Bullet rounds box edges by the collision margin; a ray gets the exact box instead (slab test in box space).
bool ExactBoxHit(const BoxCollider& box, const Vector3& origin, const Vector3& direction, float& distance,
                 Vector3& normal) {
    // Only position and rotation are undone. Scale stays in the half extents, so distances in box
    // space equal those in the world and need no conversion back.
    const Transform& t = box.transform();
    Quaternion inverse = Quaternion::Inverse(t.rotation());
    Vector3 o = inverse * (origin - t.TransformPoint(box.center()));
    Vector3 d = inverse * direction;
    Vector3 half = box.scaledHalfExtents();
    float enter = -Mathf::Infinity, exit = Mathf::Infinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it runs outside
        // them, and otherwise they put no bound on the interval. Skipping them also avoids
        // dividing by zero.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        // With half = 1, o = -5 and d = 1, t0 is 4 and t1 is 6, so the ray enters through the
        // negative face. From o = 5 with d = -1 they come out as 6 and 4; the swap restores the
        // order and the sign turns positive.
        float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        float s = -1;
        if (t0 > t1) std::swap(t0, t1), s = 1;
        // The ray is inside the box only once it is between all three pairs of faces, so the
        // latest entry gives the distance and the face, and the earliest exit ends the interval.
        if (t0 > enter) enter = t0, axis = i, sign = s;
        exit = std::min(exit, t1);
    }
    // No axis means a direction of practically zero length, enter beyond exit is a miss, and a
    // negative enter means the box surrounds the origin or lies behind it.
    if (axis < 0 || enter > exit || enter < 0) return false;
    Vector3 n = Vector3::zero();
    n[axis] = sign;
    distance = enter;
    normal = t.rotation() * n;
    return true;
}

}  // namespace

// Bullet gathers raw hits, which are then filtered per collider, made exact for boxes, reduced to
// one per collider and sorted by distance. Results are appended to out; what it already holds
// stays.
void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
    // Has to come before QueryLength, which reads the broadphase bounds, as well as before the ray
    // test itself.
    Sync();
    float length = QueryLength(origin, direction, maxDistance);
    // Written as a negation so that a NaN length is rejected too.
    if (!(length > 0)) return;
    bool hitTriggers = HitsTriggers(triggers);
    using Candidate = RayCandidate;
    // Both buffers are members reused between calls, so they still hold the previous query's
    // candidates until cleared.
    rayHits_.clear();
    rayBest_.clear();
    struct Callback final : QueryFilter<btCollisionWorld::RayResultCallback> {
        explicit Callback(std::vector<Candidate>& found) : hits(found) {}
        std::vector<Candidate>& hits;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Vector3 normal;
            ColliderRecord* c = HitOf(r, r.m_collisionObject, normalInWorldSpace, normal);
            if (!c) return m_closestHitFraction;
            // The candidate's distance holds Bullet's fraction of the cast here; it becomes a
            // length after the ray test.
            hits.push_back({c, r.m_hitFraction, normal});
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // keep going: every hit is wanted
        }
    } callback(rayHits_);
    callback.mask = layerMask;
    callback.hitTriggers = hitTriggers;
    // Triangles facing away from the ray are skipped, so a mesh is hit only from its front side.
    callback.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    float castLength = length + EndSlack(maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * castLength);
    world_->rayTest(from, to, callback);

    std::vector<Candidate>& best = rayBest_;  // the nearest hit per collider (a mesh may be crossed more than once)
    for (Candidate& c : callback.hits) {
        if (!Reports(*c.record, layerMask, triggers)) continue;
        // Fractions are relative to the lengthened cast, not to maxDistance, so scaling by
        // anything but castLength would shift every hit.
        c.distance *= castLength;
        // On success this overwrites both distance and normal, so it must run before the nearest
        // hit is chosen and the list is sorted.
        if (c.record->kind == ColliderKind::Box &&
            !ExactBoxHit(static_cast<const BoxCollider&>(*c.record->collider), origin, direction, c.distance, c.normal))
            continue;
        auto it = std::find_if(best.begin(), best.end(), [&](const Candidate& b) { return b.record == c.record; });
        if (it == best.end())
            best.push_back(c);
        else if (c.distance < it->distance)
            *it = c;
    }
    // Equal distances fall back to the record id, so the order does not depend on how Bullet
    // walked the world.
    std::sort(best.begin(), best.end(), [](const Candidate& x, const Candidate& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.record->id < y.record->id;
    });
    for (const Candidate& c : best) {
        if (c.distance > maxDistance + EndSlack(maxDistance) || OriginInside(*c.record, origin)) continue;
        // A hit let through by the slack is pulled back: with maxDistance 10, one computed at
        // 10.00005 is reported at 10.
        float distance = std::min(c.distance, maxDistance);
        out.emplace_back(origin + direction * distance, c.normal, distance, c.record->collider);
    }
}

bool PhysicsWorld::OverlapsSphere(ColliderRecord& record, const Vector3& center, float radius) {
    // A collider with its own object in the world is tested through that; otherwise its body's
    // rigid body stands for it, and with neither there is nothing to touch.
    const btCollisionObject* target = record.inWorld ? record.object.get()
                                      : record.body  ? record.body->rb.get()
                                                     : nullptr;
    if (!target) return false;
    // The floor gives the probe a usable size even for a radius of zero.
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
            // Bullet may hand over the pair in either order, so the side that is not the probe has
            // to be found before its index is read.
            bool probeFirst = w0->getCollisionObject() == probe;
            int index = probeFirst ? index1 : index0;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            // The target may be a body carrying several colliders, so a contact counts only when
            // it resolves to the wanted one. Bullet can also report points still apart, which have
            // a positive distance.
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
            Vector3 normal;
            ColliderRecord* c = HitOf(r, r.m_hitCollisionObject, normalInWorldSpace, normal);
            if (!c) return m_closestHitFraction;
            hits.push_back({c, r.m_hitFraction, FromBt(r.m_hitPointLocal), normal});
            // Leaving the fraction unchanged keeps the sweep from being shortened to the nearest
            // hit, which may turn out to be a collider already touching the start sphere and hide
            // the one to report.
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

    // The loop below returns at the first acceptable candidate, so it relies on nearest-first
    // order.
    std::sort(callback.hits.begin(), callback.hits.end(), [](const Candidate& x, const Candidate& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.record->id < y.record->id;
    });
    std::vector<ColliderRecord*> overlapping;  // already touching the start sphere: not reported
    for (const Candidate& c : callback.hits) {
        if (!Reports(*c.record, layerMask, triggers)) continue;
        // One collider can give several hits; remembering it saves repeating the contact test for
        // each.
        if (std::find(overlapping.begin(), overlapping.end(), c.record) != overlapping.end()) continue;
        if (OverlapsSphere(*c.record, origin, radius)) {
            overlapping.push_back(c.record);
            continue;
        }
        float distance = c.fraction * castLength;
        // Later candidates are at least as far, so the search can end here.
        if (distance > maxDistance + EndSlack(maxDistance)) return false;
        // The reported normal is turned to face against the cast.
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
            // Points with a positive distance are near misses; exact touching, at zero, counts as
            // overlap.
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
    // Sorting by id gives callers an order independent of Bullet's traversal.
    std::sort(callback.found.begin(), callback.found.end(), [](auto* x, auto* y) { return x->id < y->id; });
    // The filter may have admitted a body for another of its colliders, so each one found is
    // checked on its own layer and trigger flag.
    for (ColliderRecord* c : callback.found)
        if (Reports(*c, layerMask, triggers)) out.push_back(c->collider);
}

}  // namespace engine::detail
