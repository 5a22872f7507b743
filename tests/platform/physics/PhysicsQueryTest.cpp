/*
 * Checks the Physics scene queries (rays, sphere casts and sphere overlaps) against answers worked
 * out from plain geometry. Each test builds a few colliders with the PhysicsTest helpers, then
 * queries them and compares hit distance, point, normal and identity. Apart from the single step
 * in the last test, no frame is run, so the queries must see objects as soon as they are created
 * or changed. Expected numbers follow from the placements: a unit box at z = 3, for example, has
 * its near face at 2.5.
 */
#include <array>
#include <cmath>

#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace test {
namespace {

using namespace engine;

using PhysicsQueryTest = PhysicsTest;

// Compares axis by axis, so the tolerance bounds each component and not the length of the
// difference. The expectations are non-fatal, so one call can report several wrong components.
void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One ray and the hit it must give. The direction may have any non-zero length, but distance is in
// world units along the ray.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float distance;
    Vector3 point, normal;
};

// The shapes stand 10 apart on X, so the rays along Z and Y meet only their own target. The two
// rays along +X start just before their target and rely on the nearest hit being the one returned.
TEST_F(PhysicsQueryTest, RaycastsHitEachShapeWhereGeometrySays) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    Sphere("sphere", {10, 0, 0}, 1);
    // The height includes both caps: with height 3 and radius 0.5 the cap centres lie at y = ±1
    // and the tips at ±1.5. A ray down from y = 5 therefore travels 3.5.
    auto& capsule = *Object("capsule", {20, 0, 0}).AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3);  // along Y: caps at y = ±1
    auto& turned = Box("turned", {30, 0, 0}, {2, 2, 2});
    // After 45 degrees about Y a vertical edge points at -Z, at z = -sqrt(2). The ray passes 0.01
    // to the side of it, because on the edge itself either face's normal would be a fair answer.
    // There the face lies 0.01 further back, which gives 5 - 1.4142 + 0.01 = 3.5958.
    turned.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    auto& scaled = Box("scaled", {40, 0, 0}, {1, 1, 1});
    // The scale stretches the unit box to a width of 4, so its left face is at 40 - 2 = 38, a
    // distance of 3 from the ray's start at 35.
    scaled.transform().SetLocalScale(Vector3(4, 1, 1));

    // The third case repeats the first with a direction of length 7 and still expects 4. If the
    // direction were not normalized, the distance would come out as 4 / 7.
    const RayCase cases[] = {
        {"box front", {0, 0, -5}, {0, 0, 1}, 4, {0, 0, -1}, {0, 0, -1}},
        {"box top", {0.5f, 5, 0.5f}, {0, -1, 0}, 4, {0.5f, 1, 0.5f}, {0, 1, 0}},
        {"unnormalized direction", {0, 0, -5}, {0, 0, 7}, 4, {0, 0, -1}, {0, 0, -1}},
        {"sphere", {10, 0, -5}, {0, 0, 1}, 4, {10, 0, -1}, {0, 0, -1}},
        {"capsule cap", {20, 5, 0}, {0, -1, 0}, 3.5f, {20, 1.5f, 0}, {0, 1, 0}},
        {"capsule side", {15, 0, 0}, {1, 0, 0}, 4.5f, {19.5f, 0, 0}, {-1, 0, 0}},
        {"turned box, just off its edge",
         {30.01f, 0, -5},
         {0, 0, 1},
         5 - std::sqrt(2.0f) + 0.01f,
         {30.01f, 0, -std::sqrt(2.0f) + 0.01f},
         {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        {"scaled box", {35, 0, 0}, {1, 0, 0}, 3, {38, 0, 0}, {-1, 0, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // Fatal, because the checks below would otherwise read a hit that was not filled in. It
        // ends the whole test, so later cases do not run after a miss.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_NEAR(hit.distance(), c.distance, 2e-3f);
        ExpectVector(hit.point(), c.point, 2e-3f);
        ExpectVector(hit.normal(), c.normal, 2e-3f);
        EXPECT_NEAR(hit.normal().magnitude(), 1, 1e-4f);
    }
}

// A collider on a child object counts as part of the Rigidbody above it. A hit then names the body
// and the body's transform, while collider() still gives the exact part. Without a body,
// rigidbody() is null and transform() is the collider's own.
TEST_F(PhysicsQueryTest, HitsReportTheBodyAndItsTransformElseTheCollider) {
    auto& wall = Box("wall", {0, 0, 5});
    SceneObject& body = Object("body", {0, 0, 10});
    SceneObject& part = Object("part", {0, 0, 10}, &body.transform());
    part.AddComponent<BoxCollider>();
    auto* rb = body.AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);

    auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider(), &wall);
    EXPECT_EQ(hits[0].rigidbody(), nullptr);
    EXPECT_EQ(hits[0].transform(), &wall.transform());
    EXPECT_EQ(hits[1].rigidbody(), rb);
    // The part sits at the same position as its parent, so only comparing addresses can tell the
    // two transforms apart.
    EXPECT_EQ(hits[1].transform(), &body.transform());
    EXPECT_EQ(hits[1].collider()->sceneObject().name(), "part");
}

// The farthest box is created first and the nearest last, so results left in creation order would
// fail.
TEST_F(PhysicsQueryTest, RaycastAllComesNearestFirstWithTiesByInstanceId) {
    auto& far = Box("far", {0, 0, 9});
    auto& first = Box("tieA", {0, 0, 4});
    auto& second = Box("tieB", {0, 0, 4});
    auto& nearest = Box("near", {0, 0, 2});
    auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider(), &nearest);
    // Both tied boxes have their front face at 3.5. The expected order is worked out from the IDs
    // at run time, so the test does not depend on how IDs are handed out.
    EXPECT_EQ(hits[1].collider(), first.GetInstanceID() < second.GetInstanceID() ? &first : &second);
    EXPECT_EQ(hits[2].collider(), first.GetInstanceID() < second.GetInstanceID() ? &second : &first);
    EXPECT_EQ(hits[3].collider(), &far);

    // Four boxes lie on the ray but the buffer holds two. The call returns the number written, not
    // the number found, and the nearest hit must be among them, in the first slot.
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3::zero(), Vector3::forward()), buffer), 2);
    EXPECT_EQ(buffer[0].collider(), &nearest);
    // With a reach of 3 only the box at z = 2 counts (front face at 1.5); the next faces are at
    // 3.5.
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 3.0f).size(), 1u);
}

// Bit n of a mask selects layer n, so 1 << 8 accepts only layer 8 and its complement accepts all
// the others.
TEST_F(PhysicsQueryTest, LayerMasksChooseWhatIsHit) {
    auto& near = Box("near", {0, 0, 2});
    near.sceneObject().SetLayer(8);
    auto& far = Box("far", {0, 0, 6});
    RaycastHit hit;
    // The nearer box is masked out, and it must not block the ray from reaching the one behind it.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity, ~(1 << 8)));
    EXPECT_EQ(hit.collider(), &far);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity, 1 << 8));
    EXPECT_EQ(hit.collider(), &near);
    // The default mask leaves out "Ignore Raycast"; a layer changed at run time is seen at once.
    far.sceneObject().SetLayer(2);
    // With both boxes on layer 2 the default mask leaves nothing to hit. No frame runs between the
    // change and the query.
    near.sceneObject().SetLayer(2);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
}

// UseGlobal follows the Physics-wide setting, while Ignore and Collide override it for a single
// query. The trigger volume stands in front of the wall, so the first collider hit shows whether
// triggers were counted.
TEST_F(PhysicsQueryTest, TriggerModesAndTheGlobalSetting) {
    auto& volume = Box("volume", {0, 0, 3});
    volume.SetIsTrigger(true);
    auto& wall = Box("wall", {0, 0, 8});
    // The return value of Raycast is dropped because the solid wall is there to be hit in every
    // mode.
    auto first = [&](QueryTriggerInteraction mode) {
        RaycastHit hit;
        Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity, Physics::kDefaultRaycastLayers,
                         mode);
        return hit.collider();
    };
    // Runs before the setting is touched, so it also pins the starting value: queries hit
    // triggers.
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), &volume);
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), &wall);
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), &volume);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), &wall);
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), &volume);
    // No mode is passed, so the overlap follows the global setting too. The sphere sits at the
    // centre of the volume and still finds nothing.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 0, 3), 0.1f).size(), 0u);
}

// The surrounding box reaches from z = -2 to 2. Neither its entry nor its far side at z = 2 may be
// reported, and the ray goes on to the sphere, whose surface is at 6 - 0.5 = 5.5.
TEST_F(PhysicsQueryTest, ARayStartingInsideAColliderMissesIt) {
    Box("around", {0, 0, 0}, {4, 4, 4});
    auto& beyond = Sphere("beyond", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider(), &beyond);
    EXPECT_NEAR(hit.distance(), 5.5f, 2e-3f);
}

// Invalid input must give an ordinary miss or an empty result. The box lies straight ahead at z =
// 3, so the same queries with sound arguments would find it.
TEST_F(PhysicsQueryTest, BadInputGivesNoHit) {
    Box("box", {0, 0, 3});
    RaycastHit hit;
    // NaN makes every ordered comparison false, so a check such as distance < 0 does not catch it.
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, -1));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, nan));
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3::forward(), hit));
    // A mask of 0 selects no layer at all, even though the reach of 100 is ample.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, 0));
    // An empty span is a valid argument: there is no room for a hit, so the count is 0.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3::zero(), Vector3::forward()), std::span<RaycastHit>()), 0);
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero(), -1, Vector3::forward(), hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero(), 0.5f, Vector3::zero(), hit));
    // The centre is inside the box, so only the negative radius can explain an empty result.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 3), -1).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 3), 1, 0).empty());
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 2.0f));  // stops short of the box
}

// The distance of a sphere cast is how far the sphere's centre travels until first contact, while
// point and normal describe the surface that was touched.
TEST_F(PhysicsQueryTest, SphereCastReportsTheFirstTouchAndSkipsWhatItStartsIn) {
    auto& wall = Box("wall", {0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, -5), 0.5f, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider(), &wall);
    // The front face is at z = -1, so a sphere of radius 0.5 touches it with its centre at -1.5,
    // which is 3.5 from the start at -5.
    EXPECT_NEAR(hit.distance(), 3.5f, 5e-3f);
    ExpectVector(hit.point(), Vector3(0, 0, -1), 5e-3f);
    ExpectVector(hit.normal(), Vector3(0, 0, -1), 5e-3f);

    // Down onto the top face, off its centre.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.3f, 5, 0.2f), 0.5f, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance(), 3.5f, 5e-3f);
    ExpectVector(hit.point(), Vector3(0.3f, 1, 0.2f), 5e-3f);
    ExpectVector(hit.normal(), Vector3::up(), 5e-3f);

    // Starting inside the wall: the wall is not reported, what lies beyond is.
    auto& beyond = Sphere("beyond", {0, 0, 6}, 1);
    // The centre is at 0.8, inside the wall, and the sphere reaches 1.3, so it also pokes through
    // the face at z = 1. Any overlap at the start is enough for the wall to be skipped.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0.8f), 0.5f, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider(), &beyond);
    EXPECT_NEAR(hit.distance(), 6 - 1 - 0.5f - 0.8f, 5e-3f);

    // The contact needs 3.5 of travel, so a limit of 3 ends the cast before it. The next call has
    // reach enough, but nothing is on layer 9.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, -5), 0.5f, Vector3::forward(), hit, 3.0f));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, -5), 0.5f, Vector3::forward(), hit, 100, 1 << 9));
}

// A hit exactly at maxDistance counts; a hair beyond it does not. Box faces, a sphere and a mesh, every query form.
TEST_F(PhysicsQueryTest, EveryQueryCountsAHitAtExactlyItsMaxDistance) {
    Box("ground", {0, -0.5f, 0}, {50, 1, 50});  // top face at 0
    Sphere("ball", {20, 0, 0}, 1);                // top at 1
    auto* mesh = Object("ramp", {-20, 5, 0}).AddComponent<MeshCollider>();
    // Wound so that the front faces up, towards the rays. They pass through the middle of the
    // quad, exactly on the diagonal its two triangles share, and must still give one hit for the
    // collider, not two or none.
    mesh->SetGeometry({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
    struct Case {
        const char* name;
        Vector3 origin;
        float maxDistance;
        bool hit;
    };
    // The ground also lies below the ball and the ramp, but 1 and 5 units further down, out of
    // reach of those rays. An accepted ray therefore has exactly one hit.
    const Case cases[] = {
        {"box at 100", {0, 100, 0}, 100, true},   {"box beyond", {0, 100.01f, 0}, 100, false},
        {"box at 2.5", {0, 2.5f, 0}, 2.5f, true}, {"sphere at 7", {20, 8, 0}, 7, true},
        {"sphere beyond", {20, 8.01f, 0}, 7, false}, {"mesh at 30", {-20, 35, 0}, 30, true},
        {"mesh beyond", {-20, 35.01f, 0}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ray ray(c.origin, Vector3::down());
        RaycastHit hit;
        // Every overload gets the same ray and limit, so that none of them treats the boundary
        // differently from the others.
        EXPECT_EQ(Physics::Raycast(c.origin, Vector3::down(), c.maxDistance), c.hit);
        EXPECT_EQ(Physics::Raycast(ray, c.maxDistance), c.hit);
        EXPECT_EQ(Physics::Raycast(ray, hit, c.maxDistance), c.hit);
        ASSERT_EQ(Physics::Raycast(c.origin, Vector3::down(), hit, c.maxDistance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(hit.distance(), c.maxDistance, 1e-3f);
        }
        EXPECT_EQ(Physics::RaycastAll(c.origin, Vector3::down(), c.maxDistance).size(), c.hit ? 1u : 0u);
        EXPECT_EQ(Physics::RaycastAll(ray, c.maxDistance).size(), c.hit ? 1u : 0u);
        // Room for two hits, so that a surplus hit would show up as a count of 2.
        std::array<RaycastHit, 2> buffer;
        EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer, c.maxDistance), c.hit ? 1 : 0);
    }

    // The sphere's centre travels maxDistance and then touches the ground.
    RaycastHit hit;
    // The ground's top is at 0, so the centre stops at 0.5 after travelling 10.5 - 0.5 = 10,
    // exactly the limit. Starting at 10.52 it would need 10.02.
    ASSERT_TRUE(Physics::SphereCast(Vector3(5, 10.5f, 5), 0.5f, Vector3::down(), hit, 10));
    EXPECT_NEAR(hit.distance(), 10, 5e-3f);
    ASSERT_TRUE(Physics::SphereCast(Ray(Vector3(5, 10.5f, 5), Vector3::down()), 0.5f, hit, 10));
    EXPECT_FALSE(Physics::SphereCast(Vector3(5, 10.52f, 5), 0.5f, Vector3::down(), hit, 10));
}

// Against the unit sphere at the origin, a begins at x = 0.5, b reaches in to x = -0.7, layered
// begins at y = 0.5, and far begins at x = 4.5 and stays out.
TEST_F(PhysicsQueryTest, OverlapSphereListsTouchingCollidersByInstanceId) {
    auto& a = Box("a", {1, 0, 0});
    auto& b = Sphere("b", {-1.2f, 0, 0});
    Box("far", {5, 0, 0});
    auto& layered = Box("layered", {0, 1, 0});
    layered.sceneObject().SetLayer(9);
    auto found = Physics::OverlapSphere(Vector3::zero(), 1, ~(1 << 9));
    ASSERT_EQ(found.size(), 2u);
    // This fixed order counts on a, created first, having the lower instance ID.
    EXPECT_EQ(found[0], &a);
    EXPECT_EQ(found[1], &b);
    // Without the mask argument layer 9 is included again, so the third collider joins the list.
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 1).size(), 3u);
}

TEST_F(PhysicsQueryTest, TriangleMeshesAreHitFromTheFrontOnly) {
    // A quad in the z = 0 plane; its faces wind clockwise seen from -Z, so its front faces -Z.
    auto* mesh = Object("quad", {}).AddComponent<MeshCollider>();
    mesh->SetGeometry({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    // The offsets 0.2 and 0.3 keep the ray off the diagonal x = y, so it meets the inside of one
    // triangle.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.2f, 0.3f, -5), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance(), 5, 1e-3f);
    ExpectVector(hit.normal(), Vector3(0, 0, -1));
    // The same spot approached from behind: triangles do not count when seen from the back.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 0.3f, 5), Vector3::back(), hit));
}

TEST_F(PhysicsQueryTest, ConvexMeshesHitAndGiveClosestPoints) {
    auto* mesh = Object("tetra", {0, 0, 5}).AddComponent<MeshCollider>();
    mesh->SetConvex(true);
    // The base lies at local z = -1, which is world z = 4, and the tip at z = 6. The ray along Z
    // enters through the base, hence the distance of 4.
    mesh->SetGeometry({{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}}, {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance(), 4, 1e-2f);
    // For a point outside, the answer lies on the surface; a point inside comes back unchanged.
    ExpectVector(mesh->ClosestPoint(Vector3(0, 0, 0)), Vector3(0, 0, 4), 1e-3f);
    ExpectVector(mesh->ClosestPoint(Vector3(0, -0.2f, 5)), Vector3(0, -0.2f, 5));  // inside
}

TEST_F(PhysicsQueryTest, MeshGeometryIsCheckedAndBoundsFollowTheTransform) {
    ExpectErrors();
    auto* mesh = Object("bad", {}).AddComponent<MeshCollider>();
    // Indices 1 and 2 point past the only vertex. The geometry must be refused as a whole, with
    // one error naming the object and no triangles kept.
    mesh->SetGeometry({{0, 0, 0}}, {0, 1, 2});
    EXPECT_EQ(log.Count(LogType::Error, "bad"), 1u);
    EXPECT_TRUE(mesh->triangles().empty());
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -5), Vector3::forward()));

    auto& box = Box("box", {3, 0, 0}, {2, 4, 2});
    // Size (2, 4, 2) with X scaled by 2 gives world bounds of (4, 4, 2), so the box spans x = 1 to
    // 5 and the closest point to x = 10 is at 5.
    box.transform().SetLocalScale(Vector3(2, 1, 1));
    Bounds b = box.bounds();
    ExpectVector(b.center, Vector3(3, 0, 0));
    ExpectVector(b.size(), Vector3(4, 4, 2));
    ExpectVector(box.ClosestPoint(Vector3(10, 0, 0)), Vector3(5, 0, 0));
    ExpectVector(box.ClosestPoint(Vector3(3, 1, 0)), Vector3(3, 1, 0));
    auto& ball = Sphere("ball", {0, 0, 10}, 1);
    ExpectVector(ball.ClosestPoint(Vector3(0, 0, 0)), Vector3(0, 0, 9));
    // A disabled collider still reports bounds from its shape, here twice the radius on each axis.
    ball.SetEnabled(false);
    ExpectVector(ball.bounds().size(), Vector3(2, 2, 2));
}

// A query right after a transform write sees the new pose, for a static collider, a body and a body's part.
TEST_F(PhysicsQueryTest, AQueryRightAfterATransformWriteSeesTheNewPose) {
    auto& wall = Box("wall", {0, 0, 0});
    auto& ball = Sphere("ball", {20, 0, 0});
    Body(ball, false);
    SceneObject& rig = Object("rig", {40, 0, 0});
    rig.AddComponent<Rigidbody>()->SetUseGravity(false);
    auto& part = Object("part", {40, 0, 0}, &rig.transform());
    part.AddComponent<SphereCollider>();
    // One step lets the simulation run with the old poses before any of them is changed. No
    // further step follows, so the queries themselves must pick up the writes.
    Step();
    // The two differ in the last case only, where moving the rig has to carry the collider of its
    // child along.
    struct Case {
        Transform* moved;
        Transform* seen;  // where the collider is
    };
    for (const Case c : {Case{&wall.transform(), &wall.transform()}, Case{&ball.transform(), &ball.transform()},
                         Case{&part.transform(), &part.transform()}, Case{&rig.transform(), &part.transform()}}) {
        SCOPED_TRACE(c.moved->sceneObject().name());
        // Read afresh for each case because moves add up: the part goes to z = 7 by its own write
        // and then to 14 with the rig.
        Vector3 from = c.seen->position();
        Vector3 to = from + Vector3(0, 0, 7);
        c.moved->SetPosition(c.moved->position() + Vector3(0, 0, 7));
        EXPECT_TRUE(Physics::Raycast(to + Vector3(0, 5, 0), Vector3::down(), 10));
        // A move of 7 is far more than any collider's size, so a hit at the old place can only
        // come from a stale pose.
        EXPECT_FALSE(Physics::Raycast(from + Vector3(0, 5, 0), Vector3::down(), 10));
        RaycastHit hit;
        EXPECT_TRUE(Physics::SphereCast(to + Vector3(0, 5, 0), 0.1f, Vector3::down(), hit, 10));
        EXPECT_FALSE(Physics::OverlapSphere(to, 0.1f).empty());
        EXPECT_TRUE(Physics::OverlapSphere(from, 0.1f).empty());
    }
}

}  // namespace
}  // namespace test
