/*
 * Checks the easing equations, their optional shape parameters and the lookup between eases and
 * their names. One table lists each tested ease with its fractions at a quarter and half of the
 * duration, and three tests walk through it: for the known values, for out-of-range input and for
 * the names. An ease added to the table is therefore covered by all three. The symmetry test keeps
 * a list of its own, which has to be extended separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/math/Ease.h"

namespace engine {
namespace {

// Only the two inner points are stored, because all eases must start at 0 and end at 1. Fractions
// may leave that range in between, as with OutBack at 1.0877.
struct EaseCase {
    Ease ease;
    float quarter;  // at elapsed = duration / 4
    float half;     // at elapsed = duration / 2
};

// Worked by hand from the equations; the duration is 2 seconds so that the scaling of time shows.
const std::vector<EaseCase> kCases = {
    {Ease::Unset, 0.4375f, 0.75f},  // the default ease is OutQuad
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.07612047f, 0.29289322f},   // 1 - cos(pi/8), 1 - cos(pi/4)
    {Ease::OutSine, 0.38268343f, 0.70710678f},  // sin(pi/8), sin(pi/4)
    {Ease::InOutSine, 0.14644661f, 0.5f},       // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.76269531f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.00552427f, 0.03125f},      // 2^-7.5, 2^-5
    {Ease::OutExpo, 0.82322330f, 0.96875f},     // 1 - 2^-2.5, 1 - 2^-5
    {Ease::InOutExpo, 0.015625f, 0.5f},         // 2^-5 / 2
    {Ease::InCirc, 0.03175416f, 0.13397460f},   // 1 - sqrt(1 - t^2)
    {Ease::OutCirc, 0.66143783f, 0.86602540f},  // sqrt(1 - (t - 1)^2)
    {Ease::InOutCirc, 0.06698730f, 0.5f},
    {Ease::InElastic, -0.00552427f, -0.05288374f},
    {Ease::OutElastic, 0.70084439f, 0.97836626f},
    {Ease::InOutElastic, 0.02579667f, 0.5f},
    {Ease::InBack, -0.06413656f, -0.08769750f},  // t^2 ((s + 1) t - s) with s = 1.70158
    {Ease::OutBack, 0.81740969f, 1.08769750f},
    {Ease::InOutBack, -0.09968184f, 0.5f},  // s scaled by 1.525 for in-out
    {Ease::InBounce, 0.02734375f, 0.234375f},
    {Ease::OutBounce, 0.47265625f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

TEST(EaseTest, EveryEaseGoesFromZeroToOneThroughItsKnownValues) {
    const float duration = 2.0f;
    for (const auto& c : kCases) {
        const std::string name(EaseName(c.ease));
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, 0.0f, duration), 0.0f, 1e-6f) << name;
        // The elapsed time here is 0.5 seconds. If it were not divided by the duration, Linear
        // would give 0.5 instead of 0.25.
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, duration * 0.25f, duration), c.quarter, 1e-5f) << name;
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, duration * 0.5f, duration), c.half, 1e-5f) << name;
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, duration, duration), 1.0f, 1e-6f) << name;
    }
}

// InOutElastic is left out: its phase shift has the same sign in both halves, so it is not symmetric.
TEST(EaseTest, InOutEasesArePointSymmetric) {
    const std::vector<Ease> symmetric = {Ease::InOutSine,  Ease::InOutQuad,  Ease::InOutCubic,
                                         Ease::InOutQuart, Ease::InOutQuint, Ease::InOutExpo,
                                         Ease::InOutCirc,  Ease::InOutBack,  Ease::InOutBounce};
    for (Ease ease : symmetric) {
        // The step is 1/16, which a float holds exactly, so the sum reaches 1.0 without drift and
        // both ends are sampled.
        for (float t = 0.0f; t <= 1.0f; t += 0.0625f) {
            EXPECT_NEAR(EaseFunction::Evaluate(ease, t, 1.0f) + EaseFunction::Evaluate(ease, 1.0f - t, 1.0f), 1.0f,
                        1e-5f)
                << EaseName(ease) << " at " << t;
        }
    }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodShapeBackAndElastic) {
    // With s = 0 the equation t^2 ((s + 1) t - s) reduces to t^3, and 0.5^3 = 0.125.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::InBack, 0.5f, 1.0f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
    // OutBack mirrors InBack: with s = 3 and u = t - 1 = -0.5 it is 1 + u^2 ((s + 1) u + s) = 1 +
    // 0.25 * (-2 + 3) = 1.25.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::OutBack, 0.5f, 1.0f, 3.0f), 1.25f, 1e-6f);
    // An amplitude below 1 cannot reach the end point and is raised to 1.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::InElastic, 0.5f, 1.0f, 0.5f),
                EaseFunction::Evaluate(Ease::InElastic, 0.5f, 1.0f, 1.0f), 1e-6f);
    // The growing envelope 2^(10 (t - 1)) is 2^-5 here and the sine contributes one half, which
    // gives -0.03125 * 0.5.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::InElastic, 0.5f, 1.0f, 1.0f), -0.015625f, 1e-6f);
    // The default period is 0.3 of the duration.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 1.70158f, 0.3f),
                EaseFunction::Evaluate(Ease::OutElastic, 0.5f, 1.0f), 1e-6f);
    // The in-out form has a longer default period, 0.3 * 1.5 = 0.45 of the duration.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::InOutElastic, 0.25f, 1.0f, 1.70158f, 0.45f),
                EaseFunction::Evaluate(Ease::InOutElastic, 0.25f, 1.0f), 1e-6f);
    // The two checks above would also pass if the period were ignored, so this one makes sure that
    // another period changes the curve.
    EXPECT_GT(std::fabs(EaseFunction::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 1.70158f, 0.7f) -
                        EaseFunction::Evaluate(Ease::OutElastic, 0.5f, 1.0f)),
              1e-3f);
}

// Without a usable duration the ease counts as finished and gives exactly 1. With a valid
// duration, time is limited to the range from 0 to the duration, and a NaN time counts as the
// start.
TEST(EaseTest, OutOfRangeInputsGiveDefinedFractions) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& c : kCases) {
        const std::string name(EaseName(c.ease));
        EXPECT_EQ(EaseFunction::Evaluate(c.ease, 0.5f, 0.0f), 1.0f) << name;
        EXPECT_EQ(EaseFunction::Evaluate(c.ease, 0.5f, -1.0f), 1.0f) << name;
        // NaN compares false with everything, so a test such as duration <= 0 would not catch it.
        EXPECT_EQ(EaseFunction::Evaluate(c.ease, 0.5f, nan), 1.0f) << name;
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, 5.0f, 1.0f), 1.0f, 1e-6f) << name;
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, -5.0f, 1.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, nan, 1.0f), 0.0f, 1e-6f) << name;
    }
}

TEST(EaseTest, NamesRoundTrip) {
    for (const auto& c : kCases) {
        const auto parsed = EaseFromName(EaseName(c.ease));
        // This has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << EaseName(c.ease);
        EXPECT_EQ(*parsed, c.ease);
    }
    EXPECT_EQ(EaseName(Ease::InOutQuad), "InOutQuad");
    EXPECT_EQ(EaseFromName("OutBounce"), Ease::OutBounce);
    // Lookup is case-sensitive, and an unknown name gives an empty optional rather than a default
    // ease.
    EXPECT_FALSE(EaseFromName("outbounce").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
    EXPECT_FALSE(EaseFromName("Flash").has_value());
}

}  // namespace
}  // namespace engine
