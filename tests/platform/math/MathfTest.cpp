/*
 * Checks the scalar helpers: approximate comparison, rounding, interpolation, wrapping, angles and
 * smoothed motion. Most tests are tables or short lists of worked values that concentrate on the
 * edges, such as NaN, empty ranges, values too large for an int and steps past the target. The
 * smoothing tests differ in that they simulate many frames, feeding each result and the velocity
 * into the next call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ApproximatelyCase {
    float a;
    float b;
    bool expected;
};

// The tolerance is the larger of 1e-6 times the bigger magnitude and 8 * Epsilon. At 1000 that is
// about 0.001, so a gap of 0.0005 matches and one of 0.002 does not. The floor matters only near
// zero, where the relative part vanishes.
TEST(MathfTest, ApproximatelyUsesRelativeToleranceWithATinyFloor) {
    const std::vector<ApproximatelyCase> cases = {
        {1.0f, 1.0f, true},          {1.0f, 1.0000001f, true},  // one float step apart
        {1.0f, 1.00001f, false},                                // 1e-5 is above 1e-6 relative
        {1000.0f, 1000.0005f, true},                            // the tolerance scales with the operands
        {1000.0f, 1000.002f, false}, {0.0f, 0.0f, true},       {0.0f, 1e-45f, true},  // within 8 denormal steps of zero
        {0.0f, 1e-40f, false},       {-1.0f, 1.0f, false},     {kNaN, kNaN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
        // The swapped call shows that the tolerance does not depend on which operand comes first.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " ~ " << c.a;
    }
}

TEST(MathfTest, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest denormal lies midway between it and zero, and the tie rounds to zero.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

struct RoundCase {
    float input;
    int expected;
};

// Converting a float that does not fit into an int is undefined in C++, so out-of-range values
// must be held at INT_MAX or INT_MIN and NaN must become 0 before the cast.
TEST(MathfTest, RoundToIntSendsHalvesToTheEvenNeighbour) {
    const std::vector<RoundCase> cases = {
        {0.5f, 0},        {1.5f, 2},         {2.5f, 2},   {3.5f, 4},
        {-0.5f, 0},       {-1.5f, -2},       {-2.5f, -2}, {2.4f, 2},
        {2.6f, 3},        {-2.6f, -3},       {0.0f, 0},   {7.0f, 7},
        {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {kNaN, 0},   {Mathf::Infinity, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
        // Saturated results no longer equal the rounded float, and NaN never equals anything, so
        // Round is compared for ordinary inputs only.
        if (std::isfinite(c.input) && std::fabs(c.input) < 1e9f) {
            EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
        }
    }
}

TEST(MathfTest, FloorAndCeilToIntRoundTowardsTheirSide) {
    // A plain cast truncates towards zero and would give 0 here.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.99f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    EXPECT_EQ(Mathf::FloorToInt(kNaN), 0);
    EXPECT_EQ(Mathf::CeilToInt(-1e30f), INT_MIN);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it takes the positive branch as well.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

struct InterpolationCase {
    float a;
    float b;
    float t;
    float lerp;
    float unclamped;
};

TEST(MathfTest, LerpClampsTAndLerpUnclampedDoesNot) {
    const std::vector<InterpolationCase> cases = {
        {0.0f, 10.0f, 0.25f, 2.5f, 2.5f},
        {0.0f, 10.0f, 1.5f, 10.0f, 15.0f},
        {0.0f, 10.0f, -1.0f, 0.0f, -10.0f},
        {10.0f, -10.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.lerp) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped) << c.t;
    }
}

TEST(MathfTest, InverseLerpClampsAndSurvivesAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    // The range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, -5.0f), 0.0f);
    // Equal ends would mean dividing by zero, so the result is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 3.0f), 0.0f);
}

TEST(MathfTest, ClampWithItsBoundsAndClamp01) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(MathfTest, MinAndMaxOfListsGiveZeroWhenEmpty) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 2}), 3);
    // The element type is spelled out because empty braces alone do not say whether the float or
    // the int overload is meant.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

// Repeat gives a non-negative result for negative input too, unlike fmod: -10 in 360 becomes 350.
// PingPong folds a cycle of twice the length: -1 in 2 wraps to 3 within 4, and 2 - |3 - 2| = 1.
TEST(MathfTest, RepeatAndPingPongWrapIntoTheirRange) {
    const std::vector<WrapCase> cases = {
        {370.0f, 360.0f, 10.0f, 350.0f}, {-10.0f, 360.0f, 350.0f, 10.0f}, {3.0f, 2.0f, 1.0f, 1.0f},
        {5.0f, 2.0f, 1.0f, 1.0f},        {4.0f, 2.0f, 0.0f, 0.0f},        {-1.0f, 2.0f, 1.0f, 1.0f},
        {5.0f, 0.0f, 0.0f, 0.0f},  // an empty length has no range to wrap into
        {5.0f, -2.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " in " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " in " << c.length;
    }
}

TEST(MathfTest, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Half a turn is ambiguous and comes out as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720.0f, -30.0f), -30.0f);
    // The result is not wrapped back into one turn: 350 + 20 * 0.5 = 360. On the next line t is
    // limited to 1, which gives 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step larger than the 20 degree gap returns the target exactly as passed, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);  // a negative step moves away
}

TEST(MathfTest, SmoothStepEasesBetweenTheEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The eased fraction is t^2 (3 - 2t) = 0.0625 * 2.5 = 0.15625, scaled here by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

struct SmoothDampCase {
    float from;
    float to;
    float smoothTime;
    float deltaTime;
};

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    const std::vector<SmoothDampCase> cases = {
        {0.0f, 10.0f, 0.3f, 1.0f / 60.0f}, {10.0f, -5.0f, 0.3f, 1.0f / 60.0f},
        {0.0f, 10.0f, 0.05f, 0.1f},  // frames long against the smoothing time
        {0.0f, 10.0f, 0.0f, 1.0f / 30.0f}, {0.0f, 1000.0f, 1.0f, 1.0f / 60.0f},
    };
    for (const auto& c : cases) {
        float value = c.from;
        float velocity = 0.0f;
        // Multiplying by the direction lets the same two checks serve rising and falling cases.
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        // At 60 frames per second, 600 frames are 10 seconds, many times the longest smoothing
        // time in the table.
        for (int frame = 0; frame < 600; ++frame) {
            // The velocity is passed by reference and carries the motion from frame to frame, so
            // it is set to zero once per case and not inside the loop.
            const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, Mathf::Infinity, c.deltaTime);
            ASSERT_GE((next - value) * direction, 0.0f) << "moved backwards at frame " << frame;
            ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at frame " << frame;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST(MathfTest, SmoothDampRespectsTheMaximumSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float deltaTime = 1.0f / 60.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 4.0f, deltaTime);
        // At 4 units per second a frame may cover at most 4 / 60, about 0.067; the small margin
        // absorbs float rounding.
        EXPECT_LE(next - value, 4.0f * deltaTime + 1e-5f);
        value = next;
    }
    // One second at full speed would cover 4 units. Passing 3 shows that the limit caps the motion
    // without stalling it.
    EXPECT_GT(value, 3.0f);
}

// A zero or negative time step returns the current value, and a zero step also keeps the velocity
// of 2. At rest on the target, a normal step must leave both exactly unchanged.
TEST(MathfTest, SmoothDampWithoutElapsedTimeChangesNothing) {
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, -1.0f), 1.0f);
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampAngleTurnsTheShortWay) {
    float velocity = 0.0f;
    const float next = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    // The short way from 350 to 10 leads up through 360. The long way would lower the angle and
    // make the velocity negative.
    EXPECT_GT(next, 350.0f);
    EXPECT_GT(velocity, 0.0f);
}

}  // namespace
}  // namespace engine
