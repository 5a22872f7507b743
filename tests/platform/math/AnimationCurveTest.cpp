#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct SampleCase {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<SampleCase>& samples) {
    for (const auto& sample : samples) {
        EXPECT_NEAR(curve.Evaluate(sample.time), sample.value, 1e-5f) << "at " << sample.time;
    }
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreFlat) {
    const AnimationCurve empty;
    ExpectSamples(empty, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}});
    const AnimationCurve single({Keyframe(2.0f, 7.0f, 3.0f, 3.0f)});
    ExpectSamples(single, {{-1.0f, 7.0f}, {2.0f, 7.0f}, {50.0f, 7.0f}});
}

TEST(AnimationCurveTest, LinearIsAStraightLineOverAnyDuration) {
    // The tangents are slopes per second: over 2 seconds they must be scaled by the duration to stay straight.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.5f, 2.5f}, {1.0f, 5.0f}, {1.9f, 9.5f}, {2.0f, 10.0f}});
    ExpectSamples(curve, {{-3.0f, 0.0f}, {7.0f, 10.0f}});  // clamped outside the keys
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 8.0f).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 8.0f).Evaluate(1.0f), 4.0f);
}

TEST(AnimationCurveTest, EaseInOutHasFlatEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    // Flat tangents make a smoothstep: 3s^2 - 2s^3.
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.5f, 1.5625f}, {1.0f, 5.0f}, {1.5f, 8.4375f}, {2.0f, 10.0f}});
    ExpectSamples(AnimationCurve::Constant(0.0f, 3.0f, 4.0f), {{-1.0f, 4.0f}, {1.0f, 4.0f}, {9.0f, 4.0f}});
}

TEST(AnimationCurveTest, HermiteUsesOutTangentOnTheLeftAndInTangentOnTheRight) {
    // Only the left key's out slope is 1 (over 2 seconds), so halfway the curve is at 1/8 * slope * duration.
    const AnimationCurve outOnly({Keyframe(0.0f, 0.0f, 100.0f, 1.0f), Keyframe(2.0f, 0.0f, 0.0f, 100.0f)});
    ExpectSamples(outOnly, {{1.0f, 0.25f}});
    const AnimationCurve inOnly({Keyframe(0.0f, 0.0f, 100.0f, 0.0f), Keyframe(2.0f, 0.0f, 1.0f, 100.0f)});
    ExpectSamples(inOnly, {{1.0f, -0.25f}});
}

TEST(AnimationCurveTest, InfiniteTangentsMakeASteps) {
    const AnimationCurve stepOut(
        {Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 5.0f, 0.0f, 0.0f), Keyframe(2.0f, 3.0f, 0.0f, 0.0f)});
    ExpectSamples(stepOut, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.999f, 1.0f}, {1.0f, 5.0f}, {2.0f, 3.0f}});
    EXPECT_GT(stepOut.Evaluate(1.5f), 3.0f);  // the next segment is smooth again
    const AnimationCurve stepIn({Keyframe(0.0f, 1.0f, 0.0f, 0.0f), Keyframe(1.0f, 5.0f, -kInfinity, 0.0f)});
    ExpectSamples(stepIn, {{0.5f, 1.0f}, {1.0f, 5.0f}});
}

struct WrapCase {
    WrapMode pre;
    WrapMode post;
    std::vector<SampleCase> samples;
};

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    // A ramp from 0 at t = 1 to 1 at t = 3.
    const std::vector<WrapCase> cases = {
        {WrapMode::Clamp, WrapMode::Clamp, {{0.0f, 0.0f}, {-100.0f, 0.0f}, {4.0f, 1.0f}, {100.0f, 1.0f}}},
        {WrapMode::Loop, WrapMode::Loop, {{3.5f, 0.25f}, {5.0f, 0.0f}, {6.0f, 0.5f}, {0.5f, 0.75f}, {-3.0f, 0.0f}}},
        {WrapMode::PingPong,
         WrapMode::PingPong,
         {{3.5f, 0.75f}, {5.0f, 0.0f}, {6.0f, 0.5f}, {0.5f, 0.25f}, {-1.0f, 1.0f}}},
        {WrapMode::Clamp, WrapMode::Loop, {{0.0f, 0.0f}, {3.5f, 0.25f}}},
        {WrapMode::PingPong, WrapMode::Clamp, {{0.0f, 0.5f}, {4.0f, 1.0f}}},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 1.0f);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        ExpectSamples(curve, c.samples);
        ExpectSamples(curve, {{1.0f, 0.0f}, {2.0f, 0.5f}, {3.0f, 1.0f}});  // inside, wrapping changes nothing
    }
}

TEST(AnimationCurveTest, NonFiniteTimesEvaluateAtAnEndKey) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 4.0f);
    curve.SetPostWrapMode(WrapMode::Loop);
    curve.SetPreWrapMode(WrapMode::PingPong);
    EXPECT_EQ(curve.Evaluate(kNaN), 2.0f);
    EXPECT_EQ(curve.Evaluate(kInfinity), 4.0f);
    EXPECT_EQ(curve.Evaluate(-kInfinity), 2.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsKeysSortedAndRefusesTakenTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 2.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(3.0f, 0.0f), 3);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 9.0f)), -1);
    EXPECT_EQ(curve.AddKey(kNaN, 1.0f), -1);
    ASSERT_EQ(curve.length(), 4);
    const std::vector<float> times = {0.0f, 1.0f, 2.0f, 3.0f};
    for (int i = 0; i < curve.length(); ++i) EXPECT_EQ(curve.keys()[i].time, times[i]);
    EXPECT_EQ(curve.keys()[1].value, 3.0f);  // the refused key did not overwrite

    // Smooth tangents: the mean of the slopes to both neighbours inside, the slope to the neighbour at an end.
    EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 1.0f);  // slopes 3 and -1
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys()[3].inTangent, -2.0f);
    EXPECT_FLOAT_EQ(curve.keys()[0].outTangent, 1.0f);  // towards (2, 2), its only neighbour when added
    EXPECT_FLOAT_EQ(curve.keys()[2].outTangent, 0.0f);  // added to an empty curve: no neighbour, flat

    EXPECT_EQ(curve.AddKey(Keyframe(1.5f, 0.0f, 7.0f, 8.0f)), 2);
    EXPECT_EQ(curve.keys()[2].outTangent, 8.0f);  // a full keyframe keeps its tangents
}

TEST(AnimationCurveTest, MoveAndRemoveKeys) {
    AnimationCurve curve({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 2.0f)});
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5.0f, 9.0f)), 2);
    EXPECT_EQ(curve.keys()[2].time, 5.0f);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    // Moving onto a taken time keeps the old time but takes the new value.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 7.0f)), 0);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.keys()[0].value, 7.0f);
    EXPECT_EQ(curve.MoveKey(3, Keyframe(9.0f, 0.0f)), -1);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(9.0f, 0.0f)), -1);
    EXPECT_EQ(curve.length(), 3);

    EXPECT_TRUE(curve.RemoveKey(1));
    EXPECT_FALSE(curve.RemoveKey(2));
    EXPECT_FALSE(curve.RemoveKey(-1));
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1].time, 5.0f);
}

TEST(AnimationCurveTest, ConstructionSortsAndDropsUnusableKeys) {
    const AnimationCurve curve({Keyframe(2.0f, 2.0f), Keyframe(kNaN, 5.0f), Keyframe(0.0f, 0.0f), Keyframe(2.0f, 9.0f),
                                Keyframe(kInfinity, 1.0f)});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 2.0f);  // the first of the keys at t = 2
}

}  // namespace
}  // namespace engine
