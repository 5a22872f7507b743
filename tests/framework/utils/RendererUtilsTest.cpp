/*
 * Tests reading, applying and blending the fog held in the global render settings. The fixture
 * puts that shared state at a known start before each test, and Target supplies a configuration
 * that differs from it in every field but, when asked for, the switch. The tests cover direct
 * application, the cases where a timed change must take effect at once, and the blend followed
 * through a pause to its end.
 */
#include "framework/core/utils/RendererUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/Prelude.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::FogMode;
using engine::RenderSettings;

class RendererUtilsTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base setup comes first, since the lines below use the clock and the engine settings.
        EngineTest::SetUp();
        // Two seconds are 120 frames exactly, and t can be read off the elapsed time.
        clock().SetFrameDelta(0.025f);
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor(Color::black());
        RenderSettings::SetFogMode(FogMode::Linear);
        RenderSettings::SetFogDensity(0);
        RenderSettings::SetFogStartDistance(0);
        RenderSettings::SetFogEndDistance(100);
    }

    static FogConfiguration Target(bool isFog) {
        return FogConfiguration{.IsFog = isFog,
                                .Color = Color::white(),
                                .Mode = FogMode::Exponential,
                                .Density = 1,
                                .Start = 10,
                                .End = 300};
    }
};

TEST_F(RendererUtilsTest, CurrentConfigurationReadsTheEngineFog) {
    const FogConfiguration current = RendererUtils::CurrentFogConfiguration();
    EXPECT_TRUE(current.IsFog);
    EXPECT_EQ(current.Color, Color::black());
    EXPECT_EQ(current.Mode, FogMode::Linear);
    EXPECT_FLOAT_EQ(current.End, 100);
}

TEST_F(RendererUtilsTest, TurningFogOffKeepsTheOtherSettings) {
    // A target with fog off changes the switch alone: the white colour, exponential mode and end
    // of 300 it carries are not written.
    RendererUtils::ApplyFog(Target(false));
    FogConfiguration expected = RendererUtils::CurrentFogConfiguration();
    EXPECT_FALSE(expected.IsFog);
    EXPECT_EQ(expected.Color, Color::black());
    EXPECT_EQ(expected.Mode, FogMode::Linear);
    EXPECT_FLOAT_EQ(expected.End, 100);

    RendererUtils::ApplyFog(Target(true));
    EXPECT_EQ(RendererUtils::CurrentFogConfiguration(), Target(true));
}

TEST_F(RendererUtilsTest, ASwitchChangeOrNoTimeAppliesTheTargetAtOnce) {
    struct Case {
        bool fogBefore;
        bool target;
        float time;
    };
    const Case cases[] = {
        {false, true, 2},             // fog comes on: no blend from a fog that was not shown
        {true, false, 2},             // fog goes off
        {true, true, 0},              // no time
        {true, true, -1},             // bad times count as none
        {true, true, std::nanf("")},  //
        {true, true, INFINITY},       // an endless blend would never arrive
    };
    for (const Case& c : cases) {
        RenderSettings::SetFog(c.fogBefore);
        // Returns the colour to black, so the comparison below cannot pass on the white left by an
        // earlier case.
        RenderSettings::SetFogColor(Color::black());
        const engine::Tween tween = RendererUtils::Apply(Target(c.target), c.time);
        // The returned tween is already inactive, and the settings are checked without a single
        // step.
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(RenderSettings::fog(), c.target);
        if (c.target) {
            EXPECT_EQ(RendererUtils::CurrentFogConfiguration(), Target(true)) << c.time;
        }
    }
}

TEST_F(RendererUtilsTest, TheSameSwitchBlendsLinearlyInScaledTime) {
    const engine::Tween tween = RendererUtils::Apply(Target(true), 2);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);  // nothing before the first update

    Step(40);  // 1 s
    // The progress is read from the tween instead of being taken as exactly 0.5, so the checks
    // below hold whichever frame the tween began counting on.
    const float t = tween.Elapsed() / 2;
    EXPECT_NEAR(t, 0.5f, 0.02f);
    // A mode has no halfway value, so it is already the target's during the blend.
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Exponential);
    EXPECT_NEAR(RenderSettings::fogColor().r, t, 1e-4f);
    EXPECT_NEAR(RenderSettings::fogDensity(), t, 1e-4f);
    EXPECT_NEAR(RenderSettings::fogStartDistance(), 10 * t, 1e-3f);
    // The end runs from 100 to 300, so at t = 0.5 it is 200.
    EXPECT_NEAR(RenderSettings::fogEndDistance(), 100 + 200 * t, 1e-2f);

    Time::SetTimeScale(0);
    Step(40);
    // Forty frames at time scale 0 leave the progress where it was.
    EXPECT_NEAR(tween.Elapsed() / 2, t, 1e-6f);

    Time::SetTimeScale(1);
    // About one second remains; 42 frames of 0.025 s give 1.05 s, which leaves a little room for
    // the end to be reached.
    Step(42);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(RendererUtils::CurrentFogConfiguration(), Target(true));
}

}  // namespace
}  // namespace game
