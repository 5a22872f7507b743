/*
 * Pins down the rotation conventions of Quaternion, namely angles in degrees with roll applied
 * first, then pitch, then yaw, and checks its conversions, interpolation and fallbacks. Many of
 * the tests walk a table of inputs and expected results and compare rotations rather than
 * components or angles, because q and -q turn vectors alike and several Euler triples can describe
 * one orientation. Negated supplies the opposite sign where a test needs to show that it makes no
 * difference. Input without a usable direction, such as a zero vector or zero quaternion, is
 * expected to give identity or at least finite numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MathTestSupport.h"
#include "platform/math/Quaternion.h"

namespace engine {
namespace {

using mathtest::IsFinite;
using mathtest::Near;
using mathtest::SameEuler;
using mathtest::SameRotation;

// Negating all four components leaves the rotation unchanged, since q appears twice when a vector
// is rotated and the signs cancel. It does flip the sign of a dot product, which is what the
// interpolation tests need.
Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, EulerTurnsClockwiseAboutEachAxisApplyingZThenXThenY) {
    // The combined rows tell the orders apart. With 90 degrees of pitch and yaw, forward pitches
    // to down and the yaw leaves it there; yaw first would give right. For roll before yaw, up
    // rolls to left and then yaws to forward.
    const std::vector<RotateCase> cases = {
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {{0.0f, -90.0f, 0.0f}, Vector3::forward(), Vector3::left()},
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},  // positive pitch looks down
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {{90.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::down()},   // pitch before yaw
        {{0.0f, 90.0f, 90.0f}, Vector3::up(), Vector3::forward()},     // roll before yaw
        {{90.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::forward()},  // roll before pitch
        {{0.0f, 180.0f, 0.0f}, Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-5f))
            << "Euler" << ::testing::PrintToString(c.euler) << " * " << ::testing::PrintToString(c.input);
    }
}

TEST(QuaternionTest, EulerMatchesTheProductOfAxisRotations) {
    // The rightmost factor acts first, so this reads roll, pitch, yaw from right to left. Euler
    // takes its arguments as x, y, z, which is why the same numbers appear in a different order
    // below.
    const Quaternion composed = Quaternion::AngleAxis(40.0f, Vector3::up()) *
                                Quaternion::AngleAxis(25.0f, Vector3::right()) *
                                Quaternion::AngleAxis(-70.0f, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(25.0f, 40.0f, -70.0f), composed, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(90.0f, 0.0f, 0.0f),
                             Quaternion::Euler(90.0f, 90.0f, 0.0f), 1e-3f));
}

// The angles read back can differ from the input while describing the same orientation.
struct EulerCase {
    Vector3 input;
    Vector3 readBack;
};

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    // A pitch of 100 folds over to 180 - 100 = 80, with yaw and roll each turned by 180 to make up
    // for it. At the lock the sign depends on the side: at +90 the yaw becomes 30 - 20 = 10, at
    // -90 (read as 270) it becomes 30 + 20 = 50, and the roll is 0 in both.
    const std::vector<EulerCase> cases = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{10.0f, 370.0f, -10.0f}, {10.0f, 10.0f, 350.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},  // pitch reads back within [-90, 90]
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        // At 90 degrees of pitch yaw and roll turn about the same axis: the roll folds into the yaw.
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
        {{270.0f, 0.0f, 45.0f}, {270.0f, 45.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Vector3 euler = Quaternion::Euler(c.input).eulerAngles();
        EXPECT_TRUE(SameEuler(euler, c.readBack, 0.01f)) << "from " << ::testing::PrintToString(c.input);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(euler[axis], 0.0f);
            // The upper bound is strict because a tiny negative angle plus 360 rounds to exactly
            // 360 in float, which has to come back as 0 or stay below.
            EXPECT_LT(euler[axis], 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripEveryOrientation) {
    // The steps are whole numbers that float holds exactly, so the 25 * 13 * 9 grid lands on both
    // ends and on the locked pitches of -90 and 90.
    for (float x = -180.0f; x <= 180.0f; x += 15.0f) {
        for (float y = -180.0f; y <= 180.0f; y += 30.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                const Quaternion rotation = Quaternion::Euler(x, y, z);
                const Vector3 euler = rotation.eulerAngles();
                // The rebuilt rotation is compared, not the angles, since another triple may come
                // back. ASSERT ends the test at the first bad orientation instead of reporting
                // thousands.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(euler), rotation, 0.01f))
                    << "(" << x << ", " << y << ", " << z << ") read back as " << ::testing::PrintToString(euler);
                for (int axis = 0; axis < 3; ++axis) {
                    ASSERT_GE(euler[axis], 0.0f);
                    ASSERT_LT(euler[axis], 360.0f);
                }
            }
        }
    }
    // Just off the lock the angles are still exact.
    const Vector3 nearLock(89.9f, 20.0f, 30.0f);
    // Treating 89.9 degrees as locked would fold the roll into the yaw and give 20 - 30 = -10,
    // read as 350, with no roll.
    EXPECT_TRUE(SameEuler(Quaternion::Euler(nearLock).eulerAngles(), nearLock, 0.05f));
}

TEST(QuaternionTest, SetEulerAnglesIsEuler) {
    Quaternion q;
    q.SetEulerAngles({10.0f, 20.0f, 30.0f});
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(10.0f, 20.0f, 30.0f), 1e-4f));
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
};

TEST(QuaternionTest, LookRotationCases) {
    // The length of forward doesn't matter. Any part of up along forward is dropped, so (3, 2, 0)
    // with forward on x acts like (0, 2, 0). A forward of length 1e-7 counts as no direction at
    // all, just like zero.
    const std::vector<LookCase> cases = {
        {Vector3::forward(), Vector3::up(), Quaternion::identity()},
        {Vector3::right(), Vector3::up(), Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {Vector3::back(), Vector3::up(), Quaternion::Euler(0.0f, 180.0f, 0.0f)},
        {Vector3(0.0f, -1.0f, 1.0f), Vector3::up(), Quaternion::Euler(45.0f, 0.0f, 0.0f)},
        {Vector3::forward() * 5.0f, Vector3::right(), Quaternion::Euler(0.0f, 0.0f, -90.0f)},
        {Vector3::right(), Vector3(3.0f, 2.0f, 0.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f)},  // up is only a hint
        // Looking straight up or down has no yaw to keep: the turn is a pure pitch.
        {Vector3::up(), Vector3::up(), Quaternion::Euler(-90.0f, 0.0f, 0.0f)},
        {Vector3::down(), Vector3::up(), Quaternion::Euler(90.0f, 0.0f, 0.0f)},
        {Vector3::right(), Vector3::zero(), Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {Vector3::zero(), Vector3::up(), Quaternion::identity()},
        {Vector3(0.0f, 0.0f, 1e-7f), Vector3::up(), Quaternion::identity()},
    };
    for (const auto& c : cases) {
        const Quaternion look = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(look, c.expected, 1e-3f))
            << "forward " << ::testing::PrintToString(c.forward) << " up " << ::testing::PrintToString(c.up);
        // The dot product of a quaternion with itself is its squared length, so this checks for a
        // unit result, fallbacks included.
        EXPECT_NEAR(Quaternion::Dot(look, look), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpInItsPlane) {
    // Two of these lie just off the vertical, where forward and up are nearly parallel and the
    // heading depends on a very small component.
    const std::vector<Vector3> directions = {
        {1.0f, 2.0f, 3.0f}, {-4.0f, 0.5f, -1.0f}, {0.0f, -1.0f, 0.01f}, {0.3f, 0.0f, -2.0f}, {0.001f, 1.0f, 0.0f}};
    for (const Vector3& direction : directions) {
        const Quaternion look = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(look * Vector3::forward(), direction.normalized(), 1e-4f))
            << ::testing::PrintToString(direction);
        const Vector3 up = look * Vector3::up();
        // A nearly vertical look leaves up almost horizontal, with y close to 0, so the bound
        // allows a little rounding below zero.
        EXPECT_GT(up.y, -1e-4f) << "upside down for " << ::testing::PrintToString(direction);
        // A horizontal right axis means that the look has no roll.
        EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0.0f, 1e-4f) << "rolled";
    }
}

struct FromToCase {
    Vector3 from;
    Vector3 to;
};

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    const std::vector<FromToCase> cases = {
        {Vector3::right(), Vector3::up()},
        {Vector3(1.0f, 2.0f, 3.0f), Vector3(-3.0f, 0.5f, 1.0f)},
        {Vector3::right() * 5.0f, Vector3::up() * 0.1f},
        {Vector3::forward(), Vector3(1e-4f, 0.0f, -1.0f)},  // nearly opposite
        {Vector3::forward(), Vector3(1e-3f, 0.0f, 1.0f)},   // nearly the same
        // Opposite directions: any half turn works, the one that keeps level things level is chosen.
        {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::down()},
        {Vector3(1.0f, 1.0f, 1.0f), Vector3(-1.0f, -1.0f, -1.0f)},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(IsFinite(q));
        // Both directions are normalized first because a rotation keeps length, while the inputs
        // may be as different as 5 and 0.1 long.
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-4f))
            << ::testing::PrintToString(c.from) << " to " << ::testing::PrintToString(c.to);
        // No rotation can carry one direction onto another by turning less than the angle between
        // them, so equal angles prove that there is no extra twist.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.2f)
            << "not the shortest turn";
    }
    // A half turn about the vertical axis leaves up alone. One about x would also take forward to
    // back, but it would turn up into down.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::up(), Vector3::up()));
}

TEST(QuaternionTest, FromToRotationOfDegenerateInputIsIdentity) {
    // Equal directions need no turn, and a zero vector gives no direction to turn from or to.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward(), Vector3::forward()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::right()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::right(), Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, AngleAxisAndToAngleAxisRoundTrip) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90.0f, Vector3::up()), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90.0f, Vector3::up() * 3.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    // Without an axis the 45 degrees have nothing to turn about, so they are ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero()), Quaternion::identity());

    // The axis read back has unit length, so the input is normalized to be comparable component by
    // component.
    const Vector3 axis = Vector3(1.0f, -2.0f, 0.5f).normalized();
    float angle = 0.0f;
    Vector3 readAxis;
    Quaternion::AngleAxis(130.0f, axis).ToAngleAxis(angle, readAxis);
    EXPECT_NEAR(angle, 130.0f, 1e-3f);
    EXPECT_TRUE(Near(readAxis, axis, 1e-5f));

    // No turn has no axis of its own, so right is the agreed answer. Both outputs still hold the
    // values of the previous call, which shows that they are overwritten.
    Quaternion::identity().ToAngleAxis(angle, readAxis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(readAxis, Vector3::right());
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortestPathAndClampT) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion eighth = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), eighth));
    // The dot product with identity is about -0.707 here. Without flipping one sign the blend
    // would go the long way round and stand at a yaw of -135 halfway instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Negated(quarter), 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 2.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, -1.0f), Quaternion::identity()));
    // Without the clamp t = 2 carries on at the same rate, from 90 to 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.0f),
                             Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), Negated(quarter), 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, 3.0f), quarter));

    const Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion b = Quaternion::Euler(-40.0f, 170.0f, 5.0f);
    // A step of 0.125 is exact in binary, so the loop takes nine values and includes t = 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        const Quaternion slerp = Quaternion::Slerp(a, b, t);
        const Quaternion lerp = Quaternion::Lerp(a, b, t);
        EXPECT_NEAR(Quaternion::Dot(slerp, slerp), 1.0f, 1e-5f);
        // A straight blend between two unit quaternions cuts through the sphere and is shorter
        // than 1, so Lerp has to renormalize. Its turning rate isn't constant, hence the rate
        // check for Slerp alone.
        EXPECT_NEAR(Quaternion::Dot(lerp, lerp), 1.0f, 1e-5f);
        // Slerp turns at a constant rate.
        EXPECT_NEAR(Quaternion::Angle(a, slerp), t * Quaternion::Angle(a, b), 0.05f) << t;
    }
}

TEST(QuaternionTest, AngleRotateTowardsAndInverse) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(quarter, Negated(quarter)), 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), quarter, 30.0f),
                             Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    // A step larger than the 90 degrees left stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), quarter, 120.0f), quarter));
    // Nothing is left to turn here; a fraction taken as step over angle would be 5 / 0.
    EXPECT_EQ(Quaternion::RotateTowards(quarter, quarter, 5.0f), quarter);

    const Quaternion q = Quaternion::Euler(12.0f, -80.0f, 33.0f);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1.0f, 2.0f, 3.0f)), Vector3(1.0f, 2.0f, 3.0f), 1e-4f));
}

TEST(QuaternionTest, EqualityToleratesRoundingAndTheDoubleCover) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(q == Negated(q));
    // A difference of 0.01 degrees changes the dot product by about 4e-9, less than float can
    // resolve near 1. A whole degree changes it by about 4e-5, which is enough to count as
    // different.
    EXPECT_TRUE(q == Quaternion::Euler(10.0f, 20.0f, 30.01f));  // within the tolerance of the dot product
    EXPECT_FALSE(q == Quaternion::Euler(10.0f, 20.0f, 31.0f));
    EXPECT_TRUE(q != Quaternion::identity());
}

TEST(QuaternionTest, TheZeroQuaternionActsAsIdentity) {
    // Dividing this by its own length would give NaN, so each operation needs a fallback.
    const Quaternion zero(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(zero.normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion::Inverse(zero), Quaternion::identity());
    EXPECT_TRUE(IsFinite(Quaternion::Slerp(zero, Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.5f)));
    EXPECT_TRUE(IsFinite(zero.eulerAngles()));
    EXPECT_EQ(Quaternion(), Quaternion::identity());
    // Starts at a value that can't be the result, so the check proves that the angle was written.
    float angle = -1.0f;
    Vector3 axis;
    zero.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
}

}  // namespace
}  // namespace engine
