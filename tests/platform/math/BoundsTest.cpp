/*
 * Checks box, ray and plane geometry against results small enough to work out on paper. The box
 * tests share a fixture, and GoogleTest builds a new one for each test, so a test may reshape the
 * box without affecting the others. Within the two tests that do reshape it, the statements form a
 * chain in which each expectation depends on the calls before it. The containment and ray tests
 * instead run tables of cases over the unchanged box. The ray and plane tests at the end need no
 * fixture and build their own values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MathTestSupport.h"
#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"

namespace engine {
namespace {

using mathtest::Near;

// A 2 x 4 x 6 box around (1, 2, 3): x in [0, 2], y in [0, 4], z in [0, 6].
class BoundsTest : public ::testing::Test {
protected:
    // The constructor takes the centre and the full size, not the half size, so y spans 2 - 4/2 =
    // 0 to 2 + 4/2 = 4.
    Bounds box{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}};
};

TEST_F(BoundsTest, SizeMinAndMax) {
    EXPECT_EQ(box.extents, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(box.size(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(box.min(), Vector3::zero());
    EXPECT_EQ(box.max(), Vector3(2.0f, 4.0f, 6.0f));
    // The centre is the midpoint of the corners and the extents are half their difference: on x,
    // (-1 + 3) / 2 = 1 and (3 - -1) / 2 = 2.
    box.SetMinMax({-1.0f, -1.0f, -1.0f}, {3.0f, 1.0f, 1.0f});
    EXPECT_EQ(box.center, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.extents, Vector3(2.0f, 1.0f, 1.0f));
    // Resizing keeps the centre at (1, 0, 0), so a size of 2 puts the low corner at (0, -1, -1).
    box.SetSize({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(box.min(), Vector3(0.0f, -1.0f, -1.0f));
    // Setting one corner must leave the other in place, which means that centre and extents both
    // change: x goes from [0, 2] to [0, 4].
    box.SetMax({4.0f, 1.0f, 1.0f});
    EXPECT_EQ(box.min(), Vector3(0.0f, -1.0f, -1.0f));
    EXPECT_EQ(box.size(), Vector3(4.0f, 2.0f, 2.0f));
}

TEST_F(BoundsTest, EncapsulateAndExpandGrowTheBox) {
    box.Encapsulate(Vector3(-1.0f, 5.0f, 3.0f));
    EXPECT_EQ(box.min(), Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.max(), Vector3(2.0f, 5.0f, 6.0f));
    box.Encapsulate(Vector3(1.0f, 1.0f, 1.0f));  // already inside
    EXPECT_EQ(box.max(), Vector3(2.0f, 5.0f, 6.0f));
    // This box spans x 9 to 11 and y and z -1 to 1, so it pushes the low corner out on y and z but
    // the high corner on x only.
    box.Encapsulate(Bounds({10.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(box.min(), Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(box.max(), Vector3(11.0f, 5.0f, 6.0f));
    box.Expand(2.0f);  // the size grows by 2, each face moves by 1
    EXPECT_EQ(box.min(), Vector3(-2.0f, -2.0f, -2.0f));
    // A negative amount shrinks the box: the z size drops by 2, and the low z face moves inwards
    // from -2 to -1.
    box.Expand(Vector3(0.0f, 0.0f, -2.0f));
    EXPECT_EQ(box.min(), Vector3(-2.0f, -2.0f, -1.0f));
}

struct PointCase {
    Vector3 point;
    bool contained;
    Vector3 closest;
};

TEST_F(BoundsTest, ContainsAndClosestPoint) {
    const std::vector<PointCase> cases = {
        {{1.0f, 1.0f, 1.0f}, true, {1.0f, 1.0f, 1.0f}},     // inside: the point itself
        {{2.0f, 4.0f, 6.0f}, true, {2.0f, 4.0f, 6.0f}},     // a corner belongs to the box
        {{5.0f, 1.0f, 1.0f}, false, {2.0f, 1.0f, 1.0f}},    // off one face
        {{-1.0f, -1.0f, 9.0f}, false, {0.0f, 0.0f, 6.0f}},  // off a corner
        {{1.0f, 10.0f, -3.0f}, false, {1.0f, 4.0f, 0.0f}},  // off an edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.Contains(c.point), c.contained) << ::testing::PrintToString(c.point);
        EXPECT_EQ(box.ClosestPoint(c.point), c.closest) << ::testing::PrintToString(c.point);
        // The squared distance is checked against the tabulated closest point, so it is 0 for
        // points inside or on the surface. For (5, 1, 1) it is 3 * 3 = 9.
        EXPECT_FLOAT_EQ(box.SqrDistance(c.point), (c.closest - c.point).sqrMagnitude());
    }
}

TEST_F(BoundsTest, IntersectsIncludesTouchingBoxes) {
    EXPECT_TRUE(box.Intersects(Bounds({3.0f, 2.0f, 3.0f}, {2.0f, 2.0f, 2.0f})));  // shares the x = 2 face
    // The other box starts at x = 3.1 - 1 = 2.1, just past the face at x = 2.
    EXPECT_FALSE(box.Intersects(Bounds({3.1f, 2.0f, 3.0f}, {2.0f, 2.0f, 2.0f})));
    EXPECT_TRUE(box.Intersects(Bounds({1.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 0.5f})));  // inside
    EXPECT_FALSE(box.Intersects(Bounds({1.0f, 20.0f, 3.0f}, {2.0f, 2.0f, 2.0f})));
}

struct RayCase {
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float distance;
};

// The distance is signed and measured in world units along the normalized direction. From (-1, -1,
// 3) along (1, 1, 0) the ray meets the box at (0, 0, 3), a distance of sqrt(2).
TEST_F(BoundsTest, IntersectRayGivesTheEntryDistance) {
    const std::vector<RayCase> cases = {
        {{-3.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, true, 3.0f},
        {{-3.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 0.0f}, true, 3.0f},  // the direction is normalized
        {{1.0f, 10.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, true, 6.0f},
        {{-3.0f, 1.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}, false, 0.0f},       // pointing away
        {{-3.0f, 10.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f},       // passes above
        {{-1.0f, -1.0f, 3.0f}, {1.0f, 1.0f, 0.0f}, true, 1.4142135f},  // enters through an edge
        {{1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, true, -1.0f},         // from inside: the entry is behind
        {{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, true, 0.0f},          // no direction, but inside
        {{5.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, false, 0.0f},
        {{2.0f, -5.0f, 6.0f}, {0.0f, 1.0f, 0.0f}, true, 5.0f},  // grazes an edge
    };
    for (const auto& c : cases) {
        // Starting from a value that no case expects shows that the distance is written on a miss
        // too, where it must be 0.
        float distance = 123.0f;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit)
            << ::testing::PrintToString(c.origin) << " along " << ::testing::PrintToString(c.direction);
        EXPECT_NEAR(distance, c.distance, 1e-5f) << ::testing::PrintToString(c.origin);
    }
}

TEST(RayTest, NormalizesItsDirection) {
    const Ray ray({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(ray.direction, Vector3::forward());
    // The given direction had length 10, so without normalization this point would lie at z = 25.
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1.0f, 0.0f, 2.5f));
    EXPECT_EQ(Ray({}, Vector3::zero()).direction, Vector3::zero());
}

TEST(PlaneTest, DistanceSideAndRaycast) {
    const Plane ground(Vector3::up() * 3.0f, Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(ground.normal, Vector3::up());
    // The stored distance is minus the dot product of the unit normal and a point on the plane,
    // here -(1 * 2).
    EXPECT_FLOAT_EQ(ground.distance, -2.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5.0f, 7.0f, 1.0f}), 5.0f);
    EXPECT_TRUE(ground.GetSide({0.0f, 3.0f, 0.0f}));
    EXPECT_FALSE(ground.GetSide({0.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(ground.SameSide({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4.0f, 9.0f, -1.0f}), Vector3(4.0f, 2.0f, -1.0f));

    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 1.0f}), enter));
    // The ray starts 8 above the plane and falls 1/sqrt(2) per unit travelled, so it needs 8 *
    // sqrt(2).
    EXPECT_NEAR(enter, 8.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray({0.0f, 10.0f, 0.0f}, Vector3::up()), enter));
    // A plane behind the origin counts as a miss, yet the signed distance is still reported.
    // Callers must test the return value and not just the number.
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0.0f, 10.0f, 0.0f}, Vector3::right()), enter));  // parallel
    EXPECT_EQ(enter, 0.0f);

    // The winding order of the three points decides which way the normal faces; swapping the last
    // two would turn it down.
    const Plane throughPoints(Vector3::zero(), Vector3::forward(), Vector3::right());  // clockwise from above
    EXPECT_EQ(throughPoints.normal, Vector3::up());
    EXPECT_EQ(throughPoints.flipped().normal, Vector3::down());
}

}  // namespace
}  // namespace engine
