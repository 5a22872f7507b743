/*
 * Checks meters that sweep an indicator along a bar or round a dial and score where it stops, and
 * a marker that runs along the same bar. The fixture builds one bar, one indicator and one set of
 * bands; the tests attach a component to the bar and fill its private fields, and a meter also
 * needs Create before use. A ratio from 0 to 1 becomes a position or an angle, and the bands turn
 * it into a type and a result. Time moves in whole frames of 1/60 s, and a time scale of 0 tells
 * the bar meter, which runs on real time, from the marker, which runs on game time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ui/UiElementsTestSupport.h"
#include "framework/ui/meters/AnchoredPositionSuccessfulActionUiController.h"
#include "framework/ui/meters/PingPongUiElement.h"
#include "framework/ui/meters/RotationSuccessfulActionUiController.h"
#include "platform/core/Time.h"

namespace game {
namespace {

using Type = SuccessfulActionType;

// A bar 300 pixels wide with an indicator at its left end, and the bands {Perfect <= 0.2, Medium <= 0.6, Bad <= 1}.
class MetersTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas* canvas = MakeCanvas("MeterScreen");
        bar = &MakeImage("Bar", canvas->transform(), 100, 100, 300, 40)->rectTransform();
        indicator = &MakeImage("Indicator", bar->transform(), 0, 0, 20, 40)->rectTransform();
        settings = DataAsset::Create<SuccessfulActionSettings>();
        // Listed from the lowest limit up, because the first band that holds the value wins: 0.2
        // is also below Medium's limit, yet it must answer Perfect.
        settings->actions = {{Type::Perfect, 0.2f, 3}, {Type::Medium, 0.6f, 2}, {Type::Bad, 1, 1}};
    }

    // Adds a meter and sets the fields that both kinds share. Create is left to the caller, since
    // each kind has a field of its own to set before it.
    template <class Meter>
    Meter& MakeMeter(float runSpeed = 2) {
        auto* meter = bar->sceneObject().AddComponent<Meter>();
        uitest::SetField(*meter, "_movingTransform", Ref<engine::RectTransform>(indicator));
        uitest::SetField(*meter, "_settings", settings);
        uitest::SetField(*meter, "_runSpeed", runSpeed);
        return *meter;
    }

    AnchoredPositionSuccessfulActionUiController& BarMeter(float runSpeed = 2) {
        auto& meter = MakeMeter<AnchoredPositionSuccessfulActionUiController>(runSpeed);
        uitest::SetField(meter, "_arrowRootRect", Ref<engine::RectTransform>(bar));
        meter.Create();
        return meter;
    }

    RotationSuccessfulActionUiController& ArrowMeter(MinMaxFloat angles) {
        auto& meter = MakeMeter<RotationSuccessfulActionUiController>();
        uitest::SetField(meter, "_angles", angles);
        meter.Create();
        return meter;
    }

    // Steps whole frames of 1/60 s.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::RectTransform* bar = nullptr;
    engine::RectTransform* indicator = nullptr;
    Ref<SuccessfulActionSettings> settings;
};

TEST_F(MetersTest, TheStopPositionPicksTheFirstBandThatHoldsIt) {
    // Each limit is tried at its value and just above it, which shows that a limit belongs to its
    // own band. Above the last limit no band is left, and the answer is None with a result of 0.
    const struct {
        float ratio;
        Type type;
        float result;
    } cases[] = {{0, Type::Perfect, 3}, {0.2f, Type::Perfect, 3}, {0.21f, Type::Medium, 2}, {0.6f, Type::Medium, 2},
                 {0.61f, Type::Bad, 1}, {1, Type::Bad, 1},        {1.01f, Type::None, 0}};
    auto& barMeter = BarMeter();
    for (const auto& c : cases) {
        barMeter.ApplyRatio(c.ratio);
        // The position is not clamped to the bar: a ratio of 1.01 puts the indicator at 303.
        EXPECT_NEAR(indicator->anchoredPosition().x, 300 * c.ratio, 1e-3f);
        EXPECT_EQ(barMeter.CurrentResult(), c.result) << c.ratio;
        EXPECT_EQ(barMeter.Stop(), c.type) << c.ratio;
    }
    // Bands written in the meter's own values: the indicator's x, in pixels.
    uitest::SetField(barMeter, "_useRatioForResult", false);
    // The limit of 60 pixels equals a ratio of 0.2 on the 300 pixel bar, so 0.2 gives x 60 and
    // Perfect, while 0.21 gives 63 and Bad. The meter holds this same settings object, so the new
    // bands apply without another Create.
    settings->actions = {{Type::Perfect, 60, 3}, {Type::Bad, 300, 1}};
    barMeter.ApplyRatio(0.2f);
    EXPECT_EQ(barMeter.Stop(), Type::Perfect);
    barMeter.ApplyRatio(0.21f);
    EXPECT_EQ(barMeter.Stop(), Type::Bad);
}

TEST_F(MetersTest, TheArrowKeepsItsOwnAngleOverARangeBelowZero) {
    auto& meter = ArrowMeter({-60, 60});
    // The angle is -60 + 120 * ratio, so 0.2 gives -36 and 0.5 gives 0. The bands still judge the
    // ratio, not the signed angle.
    const struct {
        float ratio;
        float angle;
        Type type;
    } cases[] = {{0, -60, Type::Perfect}, {0.2f, -36, Type::Perfect}, {0.5f, 0, Type::Medium}, {1, 60, Type::Bad}};
    for (const auto& c : cases) {
        meter.ApplyRatio(c.ratio);
        EXPECT_NEAR(meter.CurrentValue(), c.angle, 1e-3f);
        EXPECT_NEAR(meter.CurrentRatio(), c.ratio, 1e-5f);
        EXPECT_EQ(meter.Stop(), c.type) << c.ratio;
        // The transform itself reads the turn back in [0, 360).
        const float z = indicator->transform().localEulerAngles().z;
        // Compares the angles without regard to whole turns. For -36 the transform reads 324, and
        // 324 + 36 + 720 = 1080 leaves 0; the 720 keeps the number given to fmod positive.
        EXPECT_NEAR(std::fmod(z - c.angle + 720.0f, 360.0f), 0.0f, 1e-2f) << c.ratio;
    }
}

TEST_F(MetersTest, TheIndicatorSweepsEndToEndInRealTimeUntilStopped) {
    auto& meter = BarMeter(2);
    meter.Initialize(nullptr);
    meter.Show();
    // This is the meter's own start ratio, as the test sets none. A sweep of the whole bar takes 2
    // s, so the ratio moves by 0.5 a second, upwards at first.
    EXPECT_NEAR(meter.CurrentRatio(), 0.75f, 1e-5f);
    engine::Time::SetTimeScale(0);
    Seconds(0.25f);
    EXPECT_NEAR(meter.CurrentRatio(), 0.875f, 1e-4f) << "a game paused does not hold the meter";
    Seconds(0.25f);
    EXPECT_NEAR(meter.CurrentRatio(), 1, 1e-4f) << "0.75 to 1 takes a quarter of the 2 s sweep";
    // The indicator turns round at the end without a pause: a second down gives 0.5, another gives
    // 0, and half a second up gives 0.25.
    Seconds(1);
    EXPECT_NEAR(meter.CurrentRatio(), 0.5f, 1e-3f);
    Seconds(1);
    EXPECT_NEAR(meter.CurrentRatio(), 0, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(meter.CurrentRatio(), 0.25f, 1e-3f) << "and back up";
    EXPECT_EQ(meter.Stop(), Type::Medium);
    Seconds(1);
    EXPECT_NEAR(meter.CurrentRatio(), 0.25f, 1e-3f) << "stopped";

    // Shown again from the far end, it first sweeps down; Hide stops it.
    uitest::SetField(meter, "_startRatio", 1.0f);
    // Show sets a stopped meter going again and takes the start ratio as it stands now. From 1 the
    // way is down, and half a second covers 0.25.
    meter.Show();
    Seconds(0.5f);
    EXPECT_NEAR(meter.CurrentRatio(), 0.75f, 1e-3f);
    meter.Hide();
    Seconds(0.5f);
    EXPECT_NEAR(meter.CurrentRatio(), 0.75f, 1e-3f);
}

TEST_F(MetersTest, AMeterWithoutItsBarOrSettingsSaysSo) {
    ExpectErrors();
    auto* meter = bar->sceneObject().AddComponent<AnchoredPositionSuccessfulActionUiController>();
    // None of the fields is set. Each missing one is named in the log, and Show and Stop still
    // return, leaving the ratio at 0 and the type None.
    meter->Create();
    meter->Show();
    Seconds(1);
    EXPECT_EQ(meter->CurrentRatio(), 0);
    EXPECT_EQ(meter->Stop(), Type::None);
    EXPECT_TRUE(log.Contains("_arrowRootRect"));
    EXPECT_TRUE(log.Contains("_movingTransform"));
    EXPECT_TRUE(log.Contains("_settings"));

    log.Clear();
    // The indicator, now with no width, serves as the bar. MakeMeter sets the other fields, so the
    // missing width is what keeps this meter at 0: there is no length for a ratio to cover.
    indicator->SetSizeDelta({0, 40});
    auto& flat = MakeMeter<AnchoredPositionSuccessfulActionUiController>();
    uitest::SetField(flat, "_arrowRootRect", Ref<engine::RectTransform>(indicator));
    flat.Create();
    EXPECT_TRUE(log.Contains("_arrowRootRect has no width"));
    flat.Show();
    Seconds(1);
    EXPECT_EQ(flat.CurrentRatio(), 0);
}

class PingPongTest : public MetersTest {
protected:
    PingPongUiElement& Marker(VectorAxis axis,
                              engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1)) {
        auto* marker = bar->sceneObject().AddComponent<PingPongUiElement>();
        uitest::SetField(*marker, "_target", Ref<engine::RectTransform>(indicator));
        uitest::SetField(*marker, "_rootRect", Ref<engine::RectTransform>(bar));
        // Half of this is kept free at each end, so on the 300 pixel bar x runs from 10 to 290
        // with its middle at 150, and on the height of 40 y runs from 10 to 30.
        uitest::SetField(*marker, "_sizeOffset", 20.0f);
        uitest::SetField(*marker, "_duration", 1.0f);
        uitest::SetField(*marker, "_curve", curve);
        uitest::SetField(*marker, "_axis", axis);
        return *marker;
    }
};

TEST_F(PingPongTest, TheMarkerRunsTheBarInGameTimeAndStartsOverAtEachEnd) {
    auto& marker = Marker(VectorAxis::X);
    marker.StartMoving();
    // StartMoving puts the marker at its start at once, before a step.
    EXPECT_EQ(indicator->anchoredPosition().x, 10);
    EXPECT_EQ(marker.Progress(), 0);
    Seconds(0.5f);
    EXPECT_NEAR(indicator->anchoredPosition().x, 150, 0.1f);
    EXPECT_NEAR(marker.Progress(), 0.5f, 1e-3f);
    engine::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(marker.Progress(), 0.5f, 1e-3f) << "game time stands still";
    engine::Time::SetTimeScale(1);
    Seconds(0.25f);
    EXPECT_NEAR(marker.Progress(), 0.75f, 1e-3f);
    Seconds(0.25f);
    // The frames in which game time ran add up to 30 + 15 + 15 = 60, the full duration of 1 s. The
    // marker then jumps to the start; a way back has to come from the curve, as in the next test.
    EXPECT_EQ(marker.Progress(), 0) << "the end of a sweep puts the marker back at the start";
    Seconds(0.25f);
    EXPECT_NEAR(marker.Progress(), 0.25f, 1e-3f);
    marker.StopMoving();
    Seconds(1);
    EXPECT_NEAR(marker.Progress(), 0.25f, 1e-3f);
}

TEST_F(PingPongTest, ACurveThatFallsBackMakesOneCycleOutAndBack) {
    // Rises to 1 in the first half and falls to 0 in the second, so one duration takes the marker
    // out and back.
    engine::AnimationCurve outAndBack = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
    outAndBack.AddKey(1, 0);
    auto& marker = Marker(VectorAxis::Y, outAndBack);
    indicator->SetAnchoredPosition({50, 0});
    marker.StartMoving();
    EXPECT_EQ(indicator->anchoredPosition(), engine::Vector2(50, 10)) << "only the y axis moves";
    Seconds(0.5f);
    EXPECT_NEAR(indicator->anchoredPosition().y, 40 - 10, 0.5f) << "the bar is 40 high: its far end";
    // Progress follows the curve's value, not the time passed: halfway through it reads 1, not
    // 0.5.
    EXPECT_NEAR(marker.Progress(), 1, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(marker.Progress(), 0, 0.05f);
    // With neither axis chosen there is no distance to measure, and Progress answers 1 without a
    // start.
    EXPECT_EQ(Marker(VectorAxis{0}).Progress(), 1) << "no axis";
}

}  // namespace
}  // namespace game
