/*
 * Checks the numbers a tween writes: eased fractions, rounding and blending per value type, where
 * it starts and ends, and how loops change the path. A test sets up a variable, starts a tween
 * whose getter and setter reach it, advances time with Frame, and compares the result with a value
 * worked out by hand. The fixture's tweens manager holds the running tweens, so a test that starts
 * another one on the same variable clears the first. Settings are chained before the first Frame,
 * since a running tween has already fixed its start and end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/TweenManager.h"

namespace engine::testing {
namespace {

using TweenValuesTest = TweenFixture;

// Eases

TEST_F(TweenValuesTest, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    FloatTo(value, 1.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);  // 1 - (1 - t)^2

    // The first tween is only half way and would go on writing to the same variable.
    tweens.Clear();
    value = 0.0f;
    // Unset means the default ease, not a linear one: 1 - 0.75^2 = 0.4375, where linear would give
    // 0.25.
    FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Unset);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.4375f);
}

TEST_F(TweenValuesTest, EasesAtPointsThroughTheTween) {
    struct Case {
        Ease ease;
        // Eased fractions of the way from start to end. They may leave 0..1: InBack first dips
        // below the start.
        float quarter, half, threeQuarters;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
        {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
        {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // From 10 to 20 over 2 seconds, so a mix-up of seconds and fractions shows.
        float value = 10.0f;
        FloatTo(value, 20.0f, 2.0f).SetEase(c.ease);
        const float expected[] = {c.quarter, c.half, c.threeQuarters};
        // Steps of 0.5 s in a 2 s tween land on fractions 0.25, 0.5 and 0.75. InBack at the first
        // is 10 + 10 * -0.0641366, about 9.36, so the result must not be clamped to the range
        // 10..20.
        for (float fraction : expected) {
            Frame(0.5f);
            EXPECT_NEAR(value, 10.0f + 10.0f * fraction, 1e-4f);
        }
        // The tween is still at three quarters, and its target is a local that dies with this
        // iteration; the next Frame must not write to it.
        tweens.Clear();
    }
}

TEST_F(TweenValuesTest, BackOvershootIsConfigurable) {
    float gentle = 0.0f, strong = 0.0f;
    FloatTo(gentle, 1.0f, 1.0f).SetEase(Ease::InBack);
    FloatTo(strong, 1.0f, 1.0f).SetEase(Ease::InBack, 4.0f);
    Frame(0.5f);
    EXPECT_NEAR(gentle, -0.0876975f, 1e-5f);
    // In-back is t^3 * (s + 1) - t^2 * s. With s = 4 and t = 0.5 that is 0.625 - 1 = -0.375, a
    // deeper dip than the default one.
    EXPECT_NEAR(strong, 0.125f * 5.0f - 0.25f * 4.0f, 1e-5f);
}

TEST_F(TweenValuesTest, EveryEaseEndsExactlyOnTheEndValue) {
    struct Case {
        float start, end, duration;
        std::vector<float> deltas;
    };
    // The deltas of a case add up to more than its duration (1.4 s against 1 s, 11/60 s against
    // 10/60 s), so the last frame oversteps the end and has to be cut back to it.
    const Case cases[] = {
        {0.1f, 0.7f, 1.0f, {0.7f, 0.7f}},
        {-3.3f, 1e-7f, 0.3f, {0.1f, 0.1f, 0.1f, 0.1f}},
        {123.456f, -0.001f, 1.0f / 6.0f, std::vector<float>(11, 1.0f / 60.0f)},
        {0.3f, 0.3f + 1e-6f, 0.25f, {10.0f}},
    };
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutExpo, Ease::InOutCirc, Ease::OutElastic,
                      Ease::OutBack, Ease::InBounce}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(EaseName(ease)) + " to " + std::to_string(c.end));
            float value = c.start;
            FloatTo(value, c.end, c.duration).SetEase(ease);
            for (float delta : c.deltas) Frame(delta);
            // Computing start + (end - start) is not enough. From -3.3 to 1e-7 the float
            // difference rounds to 3.3 and the sum gives 0, so the end value itself has to be
            // written.
            EXPECT_EQ(value, c.end);  // bit for bit, not just near
            // A finished tween leaves the manager, which is why no Clear is needed before the
            // local goes away.
            EXPECT_EQ(tweens.ActiveCount(), 0u);
        }
    }
}

TEST_F(TweenValuesTest, CurveEaseMapsTheElapsedFraction) {
    float value = 0.0f;
    // Up to 1 at the middle, back to 0 at the end: the value returns to its start.
    const AnimationCurve bump{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    // The curve takes the fraction, not the seconds: 1 s of 2 s looks up 0.5, where the curve is
    // 1. At the end the curve's last value counts, 8 * 0 = 0, so a finished tween must not jump to
    // its end value of 8.
    FloatTo(value, 8.0f, 2.0f).SetEase(bump);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frame(1.0f);
    EXPECT_EQ(value, 0.0f);

    float linear = 0.0f;
    FloatTo(linear, 8.0f, 2.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    // 0.5 s of 2 s is 0.25, giving 2; looking up the seconds would give 4.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(linear, 2.0f);
    Frame(1.5f);
    EXPECT_EQ(linear, 8.0f);
}

TEST_F(TweenValuesTest, SettingAnEaseDropsTheCurve) {
    float value = 0.0f;
    // The constant curve would hold the value at 0. The last SetEase call wins.
    FloatTo(value, 1.0f, 1.0f).SetEase(AnimationCurve::Constant(0.0f, 1.0f, 0.0f)).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// Value types

TEST_F(TweenValuesTest, IntTweensRoundToTheNearest) {
    int value = 0;
    std::vector<int> seen;
    // The setter also records what it gets, so the frames can be checked one by one. Cutting off
    // the fraction would give 2, 5 and 7; the fourth frame, at 1.04 s, stops at 10.
    tweens.To([&] { return value; }, [&](int v) { value = v, seen.push_back(v); }, 10, 1.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) Frame(0.26f);
    // 2.6, 5.2, 7.8, then the end.
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));
}

TEST_F(TweenValuesTest, VectorAndColorTweensMoveEveryComponent) {
    Vector2 v2(0.0f, 10.0f);
    Vector3 v3(1.0f, 2.0f, 3.0f);
    Vector4 v4(0.0f, 0.0f, 0.0f, 0.0f);
    Color color = Color::black();
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(10.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(3.0f, 2.0f, 1.0f), 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4(4.0f, 8.0f, -4.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    // Alpha is blended like the other channels: black starts at alpha 1, so a quarter of the way
    // to 0 is 0.75.
    tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color(1.0f, 0.5f, 0.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v2.x, 2.5f);
    EXPECT_FLOAT_EQ(v2.y, 7.5f);
    EXPECT_FLOAT_EQ(v3.x, 1.5f);
    EXPECT_FLOAT_EQ(v3.y, 2.0f);
    EXPECT_FLOAT_EQ(v3.z, 2.5f);
    EXPECT_FLOAT_EQ(v4.y, 2.0f);
    EXPECT_FLOAT_EQ(v4.w, 0.25f);
    EXPECT_FLOAT_EQ(color.r, 0.25f);
    EXPECT_FLOAT_EQ(color.g, 0.125f);
    EXPECT_FLOAT_EQ(color.a, 0.75f);
    // Takes the time to 1.25 s, past the end, so the end values can be compared exactly.
    Frame(1.0f);
    EXPECT_EQ(v3.x, 3.0f);
    EXPECT_EQ(color.g, 0.5f);
}

TEST_F(TweenValuesTest, QuaternionTweensSlerp) {
    Quaternion rotation = Quaternion::identity();
    tweens.To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.01f);
    Frame(0.5f);
    EXPECT_TRUE(rotation == Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(TweenValuesTest, EulerAnglesTurnTheShortWayUnlessRelative) {
    Vector3 angles(0.0f, 350.0f, 0.0f);
    auto get = [&] { return angles; };
    auto set = [&](Vector3 v) { angles = v; };
    // From 350 to 10 the short way is +20, so half way is 360. The angle is not wrapped to 0; a
    // plain blend of the two numbers would give 180.
    tweens.ToEulerAngles(get, set, Vector3(0.0f, 10.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(angles.y, 360.0f);  // through 0, not back through 180

    tweens.Clear();
    angles = Vector3(0.0f, 0.0f, 0.0f);
    // A relative 360 is kept as an offset. Shortened like an absolute target it would become 0 and
    // nothing would turn.
    tweens.ToEulerAngles(get, set, Vector3(0.0f, 360.0f, 0.0f), 1.0f).SetEase(Ease::Linear).SetRelative();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(angles.y, 90.0f);  // a full turn
}

// Start and end

TEST_F(TweenValuesTest, FromRunsFromTheGivenValueToTheCurrentOne) {
    float value = 2.0f;
    // From swaps the ends: the value starts at 10 and runs to the 2 it held, so a quarter in it is
    // 10 - 8 * 0.25 = 8.
    FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear).From();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frame(1.0f);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenValuesTest, RelativeEndsAreOffsetsFromTheStart) {
    struct Case {
        const char* name;
        bool from;
        float start, given, firstQuarter, end;
    };
    // With "to" the run is 5 to 5 + 4 = 9, a quarter in 6. With "from" the offset gives the
    // starting point, so it runs 9 to 5 and passes 8.
    const Case cases[] = {
        {"to", false, 5.0f, 4.0f, 6.0f, 9.0f},
        {"from", true, 5.0f, 4.0f, 8.0f, 5.0f},
        {"negative", false, 5.0f, -8.0f, 3.0f, -3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = c.start;
        Tween tween = FloatTo(value, c.given, 1.0f).SetEase(Ease::Linear).SetRelative();
        // The handle refers to the tween already in the manager, so settings may follow the chain
        // as long as no frame has run.
        if (c.from) tween.From();
        Frame(0.25f);
        EXPECT_FLOAT_EQ(value, c.firstQuarter);
        Frame(1.0f);
        EXPECT_FLOAT_EQ(value, c.end);
    }
}

TEST_F(TweenValuesTest, RelativeRotationTurnsFurther) {
    Quaternion rotation = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    // The given turn is added to the 30 degrees present; as an absolute target it would end at 60.
    tweens.To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0.0f, 60.0f, 0.0f), 1.0f)
        .SetRelative();
    Frame(1.0f);
    EXPECT_TRUE(rotation == Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(TweenValuesTest, StartShapingSettingsAreIgnoredOnceStarted) {
    float value = 0.0f;
    Tween tween = FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    // The tween has run for a frame, so its ends and delay are fixed. At 0.75 s it stands at 7.5;
    // a late From would give 2.5 instead.
    tween.From().SetRelative().SetDelay(3.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

// Loops

TEST_F(TweenValuesTest, LoopTypesThroughThreeLoops) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // at 0.25, 1.25, 2.25 seconds, then the end
    };
    // Yoyo plays the second loop backwards, 2 - 0.25 = 1.75, and the third forwards again, so it
    // ends on 2. Incremental moves the whole range up by 2 - 1 = 1 per loop and ends on 4.
    const Case cases[] = {
        {LoopType::Restart, {1.25f, 1.25f, 1.25f, 2.0f}},
        {LoopType::Yoyo, {1.25f, 1.75f, 1.25f, 2.0f}},
        {LoopType::Incremental, {1.25f, 2.25f, 3.25f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 1.0f;
        std::vector<float> seen;
        FloatTo(value, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
        for (int i = 0; i < 3; ++i) {
            // A first step of 0.25 s and then whole seconds sample the same point of each loop.
            Frame(i == 0 ? 0.25f : 1.0f);
            seen.push_back(value);
        }
        Frame(1.0f);
        seen.push_back(value);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(TweenValuesTest, YoyoRunsBackAndEndsAtTheStartAfterAnEvenCount) {
    float value = 1.0f;
    // Starting the ease afresh for the way back would give 2 - 0.0625 = 1.9375 at 1.25 s.
    FloatTo(value, 2.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frame(1.25f);
    // Backwards the ease is mirrored in time: at 0.25 s into the return the value is where it was at 0.75 s.
    EXPECT_FLOAT_EQ(value, 1.0f + 0.5625f);
    Frame(0.75f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenValuesTest, IncrementalLoopsKeepAddingForever) {
    float value = 0.0f;
    FloatTo(value, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    // Ten finished loops have added 10 * 2, and half of the eleventh adds 1.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 21.0f);
}

TEST_F(TweenValuesTest, IncrementalRotationTurnsAgainEachLoop) {
    Quaternion rotation = Quaternion::identity();
    tweens.To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0.0f, 30.0f, 0.0f), 1.0f)
        .SetLoops(3, LoopType::Incremental);
    // One long frame has to account for all three loops: 3 * 30 = 90 degrees.
    Frame(5.0f);
    EXPECT_TRUE(rotation == Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(TweenValuesTest, ZeroLoopsPlaysOnce) {
    float value = 0.0f;
    int steps = 0;
    FloatTo(value, 1.0f, 1.0f).SetLoops(0).OnStepComplete([&] { ++steps; });
    // Three durations pass in one frame, yet the step callback runs once and the tween is gone.
    Frame(3.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenValuesTest, NegativeOrNaNDurationIsZeroLength) {
    // NaN compares false with everything, so a test for "less than 0" alone would let it through.
    for (float duration : {-1.0f, std::nanf("")}) {
        float value = 0.0f;
        Tween tween = FloatTo(value, 3.0f, duration);
        EXPECT_EQ(tween.Duration(), 0.0f);
        // A frame of no time at all is enough to finish a tween of length 0.
        Frame(0.0f);
        EXPECT_EQ(value, 3.0f);
    }
}

}  // namespace
}  // namespace engine::testing
