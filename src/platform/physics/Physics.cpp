/*
 * Checks the arguments of physics queries and hands them to the physics world, which does the
 * searching. Unusable input is not an error: it gives false, 0 or an empty list without reaching
 * the world. Ray overloads unpack into the origin and direction forms, so those checks sit in few
 * places. Queries that return a single hit or fill a caller's buffer share one scratch list per
 * thread, which they must leave empty. Stepping, syncing and resetting act on the world this
 * object owns.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The common checks of every query: a usable origin and direction, a distance of at least 0, a mask.
bool Usable(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, Vector3& unit) {
    // Written as !(maxDistance >= 0) so that NaN is refused along with negative values; an
    // infinite distance passes.
    if (!Finite(origin) || !Finite(direction) || !(maxDistance >= 0) || layerMask == 0) return false;
    // The world gets a unit direction, so the caller's vector length does not matter: (0, 0, 5) is
    // cast as (0, 0, 1). The length test afterwards refuses a direction that could not be
    // normalized, such as zero.
    unit = direction.normalized();
    return unit.sqrMagnitude() > 0;
}

detail::PhysicsWorld& World() {
    return Engine::Instance().physics().world();
}

}  // namespace

Physics::Physics() : world_(std::make_unique<detail::PhysicsWorld>()) {}
// Defined here, where PhysicsWorld.h is included, because deleting the world through its
// unique_ptr needs the complete type.
Physics::~Physics() = default;

Physics& Physics::Instance() {
    return Engine::Instance().physics();
}

Vector3 Physics::gravity() {
    return World().gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    World().SetGravity(gravity);
}
bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

namespace {

// The hits of one nearest-hit or fixed-size query. Kept between calls (and emptied after each), so a query made every frame
// allocates nothing once warm.
std::vector<RaycastHit>& ScratchHits() {
    // Each thread has its own list, so queries on different threads do not share it. On one thread
    // it is the same list every time: a caller must finish with it and clear it before another
    // query uses it. clear() keeps the capacity, which is what saves the allocation.
    static thread_local std::vector<RaycastHit> hits;
    return hits;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!Usable(origin, direction, maxDistance, layerMask, unit)) return false;
    std::vector<RaycastHit>& hits = ScratchHits();
    World().RaycastAll(origin, unit, maxDistance, layerMask, triggers, hits);
    const bool isHit = !hits.empty();
    // Taking the front as the nearest hit relies on RaycastAll delivering hits in order of
    // distance. The copy has to be made before the list is cleared, and on a miss the caller's hit
    // is left untouched.
    if (isHit) hit = hits.front();
    hits.clear();
    return isHit;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    // This list is handed to the caller, so it is a fresh one and not the scratch list.
    std::vector<RaycastHit> hits;
    Vector3 unit;
    if (!Usable(origin, direction, maxDistance, layerMask, unit)) return hits;
    World().RaycastAll(origin, unit, maxDistance, layerMask, triggers, hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    Vector3 unit;
    // An empty span can hold no hit, so the cast is skipped.
    if (results.empty() || !Usable(ray.origin, ray.direction, maxDistance, layerMask, unit)) return 0;
    std::vector<RaycastHit>& hits = ScratchHits();
    World().RaycastAll(ray.origin, unit, maxDistance, layerMask, triggers, hits);
    // Hits beyond the span are dropped and not counted: 7 hits with room for 4 write 4 and return
    // 4. With 2 hits the last two elements keep their old contents, so callers must read only as
    // far as the returned count.
    size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    hits.clear();
    return static_cast<int>(count);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    // A radius of 0 is accepted, while negative, NaN and infinite ones are refused before the
    // world sees them.
    if (!(radius >= 0) || !std::isfinite(radius) || !Usable(origin, direction, maxDistance, layerMask, unit))
        return false;
    return World().SphereCast(origin, radius, unit, maxDistance, layerMask, triggers, hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // There is no direction or distance to check, so the position, radius and mask are tested here
    // instead of through Usable.
    if (!Finite(position) || !(radius >= 0) || !std::isfinite(radius) || layerMask == 0) return out;
    World().OverlapSphere(position, radius, layerMask, triggers, out);
    return out;
}

void Physics::Step(float dt) {
    // These three use world_ directly, while the static queries find their world through the
    // engine's Physics object.
    world_->Step(dt);
}

void Physics::SyncTransforms() {
    world_->Sync();
}

void Physics::Reset() {
    world_->Reset();
}

}  // namespace engine
