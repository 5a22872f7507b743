/*
 * Checks the arithmetic, conversions and geometric helpers of Vector2, Vector3 and Vector4, with
 * most of the weight on Vector3 and spot checks for the other two. Tables hold the cases where
 * length and direction vary separately, and the loops compare each result with Near or a
 * tolerance. A recurring rule is that input without a direction, such as a zero vector or an
 * exactly opposite pair, must still give a defined and finite result. The tests don't depend on
 * each other; SmoothDamp alone carries a velocity from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "MathTestSupport.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {
namespace {

using mathtest::IsFinite;
using mathtest::Near;

// Each component of a unit vector halfway between two axes, about 0.7071.
const float kInvSqrt2 = 1.0f / std::sqrt(2.0f);

struct NormalizeCase {
    Vector3 input;
    Vector3 expected;
};

TEST(Vector3Test, NormalizedOfTinyVectorsIsZero) {
    // The cutoff is a length of 1e-5, and that length itself still gives zero, while 2e-5
    // normalizes in full. Below it the direction would be mostly rounding error.
    const std::vector<NormalizeCase> cases = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{1e-6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{1e-5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // the threshold itself has no direction
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, -1e-3f, 0.0f}, {0.0f, -1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Vector3 result = c.input.normalized();
        EXPECT_TRUE(IsFinite(result));
        EXPECT_TRUE(Near(result, c.expected, 1e-6f)) << ::testing::PrintToString(c.input);
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        // The in-place and the returning form have to agree, on the tiny inputs as well.
        EXPECT_EQ(inPlace, result);
    }
    EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector2(0.0f, 2.0f).normalized(), Vector2::up());
    EXPECT_EQ(Vector4(0.0f, 0.0f, 1e-6f, 0.0f).normalized(), Vector4::zero());
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 5.0f).normalized(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Vector3Test, EqualityUsesTheEngineTolerance) {
    // The tolerance lies between 1e-6 and 1e-4. EXPECT_EQ uses this operator, so the vector
    // comparisons in these tests accept small rounding errors too.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.0001f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0f, 2.0f, 3.0001f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.000001f, 2.0f));
    EXPECT_FALSE(Vector4(0.0f, 0.0f, 0.0f, 1.0f) == Vector4(0.0f, 0.0f, 0.0f, 1.0001f));
}

TEST(Vector3Test, AxesAreLeftHanded) {
    // The three products follow the cycle right, up, forward. Swapping the operands of any of them
    // would give the opposite axis.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(-Vector3::right(), Vector3::left());
    EXPECT_EQ(-Vector3::up(), Vector3::down());
}

TEST(Vector3Test, ArithmeticAndIndexing) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v + Vector3::one(), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(v - Vector3::one(), Vector3(0.0f, 1.0f, 2.0f));
    EXPECT_EQ(2.0f * v, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1.0f, 1.5f));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.0f, 0.0f, -1.0f)), Vector3(2.0f, 0.0f, -3.0f));
    EXPECT_EQ(Vector3::Min(v, Vector3(0.0f, 5.0f, 3.0f)), Vector3(0.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector3::Max(v, Vector3(0.0f, 5.0f, 3.0f)), Vector3(1.0f, 5.0f, 3.0f));
    // Writing through the index has to change the vector itself. It comes after the arithmetic
    // checks, which need the original 3.
    v[2] = 7.0f;
    EXPECT_EQ(v[2], 7.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
}

TEST(Vector3Test, ConversionsKeepTheSharedComponents) {
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    // Dropping w is not a perspective divide: (1, 2, 3, 4) keeps its 1, 2, 3 instead of being
    // divided by 4.
    EXPECT_EQ(Vector3(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
}

struct SlerpCase {
    Vector3 a;
    Vector3 b;
    float t;
    Vector3 expected;
};

TEST(Vector3Test, SlerpTurnsTheDirectionAndInterpolatesTheLength) {
    // Direction and length are blended separately. Halfway from length 1 to length 3 the result is
    // 2 long and points 45 degrees between the axes. A third of a right angle is 30 degrees, or
    // 0.5236 radians.
    const std::vector<SlerpCase> cases = {
        {Vector3::right(), Vector3::forward() * 3.0f, 0.5f, Vector3(kInvSqrt2, 0.0f, kInvSqrt2) * 2.0f},
        {Vector3::right(), Vector3::up(), 1.0f / 3.0f, Vector3(std::cos(0.5236f), std::sin(0.5236f), 0.0f)},
        {Vector3::right() * 2.0f, Vector3::right() * 4.0f, 0.5f, Vector3::right() * 3.0f},
        {Vector3::right(), Vector3::up(), 2.0f, Vector3::up()},  // t is clamped
        {Vector3::right(), Vector3::up(), -1.0f, Vector3::right()},
        {Vector3::zero(), Vector3::right() * 2.0f, 0.5f, Vector3::right()},  // no direction: a straight blend
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected, 1e-4f))
            << ::testing::PrintToString(c.a) << " to " << ::testing::PrintToString(c.b) << " at " << c.t;
    }
    // A straight blend would cut the corner: halfway it would be only 0.707 long.
    EXPECT_NEAR(Vector3::Slerp(Vector3::right(), Vector3::up(), 0.5f).magnitude(), 1.0f, 1e-5f);
    // Twice the quarter turn from right to up goes on to left.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right(), Vector3::up(), 2.0f), Vector3::left(), 1e-4f));
}

TEST(Vector3Test, SlerpOfOppositeVectorsStaysLevelAndFinite) {
    // A straight blend of these two would pass through zero. Any perpendicular direction lies on a
    // valid half turn, and the checks below require a horizontal one.
    const Vector3 halfway = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_TRUE(IsFinite(halfway));
    EXPECT_NEAR(halfway.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(halfway.y, 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::right()), 0.0f, 1e-5f);
    // The lengths 1 and 3 average to 2. Starting from the vertical, halfway is horizontal, so y is
    // 0 here as well.
    const Vector3 vertical = Vector3::Slerp(Vector3::up(), Vector3::down() * 3.0f, 0.5f);
    EXPECT_NEAR(vertical.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(vertical.y, 0.0f, 1e-5f);
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float angle;
};

TEST(Vector3Test, AngleIsInDegreesFromZeroTo180) {
    // The small angle is 1e-4 radians, or 0.0057296 degrees. Its cosine differs from 1 by 5e-9,
    // which float rounds away, so an arccosine of the dot product would return 0. Pairs with a
    // zero vector are defined as 0.
    const std::vector<AngleCase> cases = {
        {Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::right(), Vector3::right() * 5.0f, 0.0f},
        {Vector3::right(), Vector3::left(), 180.0f},
        {Vector3(1.0f, 1.0f, 0.0f), Vector3::right(), 45.0f},
        {Vector3::right(), Vector3(1.0f, 1e-4f, 0.0f), 0.0057296f},  // small angles keep their precision
        {Vector3::zero(), Vector3::right(), 0.0f},
        {Vector3::zero(), Vector3::zero(), 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-5f)
            << ::testing::PrintToString(c.from) << " to " << ::testing::PrintToString(c.to);
    }
}

TEST(Vector3Test, SignedAngleIsPositiveClockwiseAboutTheAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // Flipping the axis is like watching the same turn from the other side, so only the sign
    // changes.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-4f);
    // In 2D the turn from right to up is the positive one, which is counterclockwise with y
    // pointing up.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1.0f, 1.0f), Vector2::left()), 135.0f, 1e-4f);
}

TEST(Vector3Test, ProjectionsAndReflection) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    // The length of the axis cancels out: the dot product is 8, divided by the squared length 16
    // gives 0.5, and 0.5 * 4 is 2. The plane projection is what remains of v.
    EXPECT_EQ(Vector3::Project(v, Vector3::up() * 4.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up() * 4.0f), Vector3(1.0f, 0.0f, 3.0f));
    // With a zero axis nothing is projected and the plane keeps all of v, so the two parts still
    // add up to v.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()), Vector2(1.0f, 1.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector3Test, MoveTowardsAndClampMagnitudeStopAtTheirLimit) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    // The step of 3 is longer than the distance of 1, so the result is the target itself and not a
    // point beyond it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1.0f, 0.0f, 0.0f), 3.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 3.0f), Vector3::one());
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 4.0f), 1.0f), Vector2(0.0f, 1.0f));
    // The length is 5, so a limit of 2 scales by 0.4. A negative limit counts as zero further
    // down; scaling by it would reverse the vector.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 2.0f), Vector3(1.2f, 1.6f, 0.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 10.0f), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), -1.0f), Vector3::zero());
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 2.5f), Vector2(1.5f, 2.0f));
}

struct RotateTowardsCase {
    Vector3 current;
    Vector3 target;
    float maxRadians;
    float maxMagnitude;
    Vector3 expected;
};

TEST(Vector3Test, RotateTowardsLimitsTurnAndLengthChange) {
    // A quarter of PI, which is 45 degrees and not a quarter turn.
    const float quarter = Mathf::PI / 4.0f;
    // The turn and the length change have separate limits. In the second row the turn completes
    // while the length goes only from 1 to 2 of the 3 wanted. A negative turn moves away from the
    // target and stops when facing opposite. A zero start has no direction, so it takes the
    // target's and grows by 0.5.
    const std::vector<RotateTowardsCase> cases = {
        {Vector3::right(), Vector3::forward(), quarter, 0.0f, Vector3(kInvSqrt2, 0.0f, kInvSqrt2)},
        {Vector3::right(), Vector3::forward() * 3.0f, Mathf::PI, 1.0f, Vector3::forward() * 2.0f},
        {Vector3::right() * 2.0f, Vector3::forward(), 10.0f, 10.0f, Vector3::forward()},
        {Vector3::right(), Vector3::forward(), -quarter, 0.0f, Vector3(kInvSqrt2, 0.0f, -kInvSqrt2)},  // turns away
        {Vector3::right(), Vector3::forward(), -10.0f, 0.0f, Vector3::back()},  // but only until facing away
        {Vector3::zero(), Vector3::forward(), 1.0f, 0.5f, Vector3::forward() * 0.5f},
    };
    for (const auto& c : cases) {
        const Vector3 result = Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
        EXPECT_TRUE(Near(result, c.expected, 1e-4f))
            << ::testing::PrintToString(c.current) << " towards " << ::testing::PrintToString(c.target);
    }
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target(10.0f, -4.0f, 2.0f);
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    float previousDistance = Vector3::Distance(position, target);
    for (int frame = 0; frame < 600; ++frame) {
        // The velocity is updated by the call and must be handed back in the next frame, or the
        // motion would restart from rest each time. The 600 frames make 10 seconds, 40 times the
        // smoothing time.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        const float distance = Vector3::Distance(position, target);
        // The distance may never grow; the 1e-6 covers rounding once the position has settled.
        ASSERT_LE(distance, previousDistance + 1e-6f) << "frame " << frame;
        // Overshooting would put the position on the far side of the target.
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << "frame " << frame;
        previousDistance = distance;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    Vector2 position2 = Vector2::zero();
    Vector2 velocity2 = Vector2::zero();
    for (int frame = 0; frame < 600; ++frame) {
        // The speed limit of 2 stretches the 5 units over at least 2.5 seconds, still well within
        // the 10 simulated.
        position2 = Vector2::SmoothDamp(position2, Vector2(3.0f, 4.0f), velocity2, 0.1f, 2.0f, 1.0f / 60.0f);
    }
    EXPECT_TRUE(Near(position2, Vector2(3.0f, 4.0f), 1e-3f));
}

TEST(Vector3Test, ZeroVectorsGiveFiniteResults) {
    const Vector3 zero = Vector3::zero();
    EXPECT_TRUE(IsFinite(zero.normalized()));
    EXPECT_TRUE(IsFinite(Vector3::Slerp(zero, zero, 0.5f)));
    EXPECT_TRUE(IsFinite(Vector3::RotateTowards(zero, zero, 1.0f, 1.0f)));
    // Equal directions define no plane to turn in, yet the negative angle asks for a turn away.
    EXPECT_TRUE(IsFinite(Vector3::RotateTowards(Vector3::right(), Vector3::right(), -1.0f, 1.0f)));
    EXPECT_TRUE(IsFinite(Vector3::ClampMagnitude(zero, 0.0f)));
    EXPECT_TRUE(IsFinite(Vector3::MoveTowards(zero, zero, 1.0f)));
    EXPECT_TRUE(std::isfinite(Vector3::SignedAngle(zero, Vector3::right(), Vector3::up())));
    Vector3 velocity = zero;
    // Both the smoothing time and the time step are zero, and each is a possible divisor. The
    // velocity is checked as well, because a NaN left there would spoil the following frames.
    EXPECT_TRUE(IsFinite(Vector3::SmoothDamp(zero, zero, velocity, 0.0f, Mathf::Infinity, 0.0f)));
    EXPECT_TRUE(IsFinite(velocity));
}

}  // namespace
}  // namespace engine
