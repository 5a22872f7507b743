/*
 * Checks which vibrator call each kind of feedback makes, and when the manager stays silent. The
 * device's system description decides between waveforms with amplitudes and plain vibrations, and
 * a saved switch turns impacts off. The manager picks up both once and keeps them, so tests that
 * vary them prepare the description or the save file before first asking for the manager. Results
 * are read from the vibrator's list of recorded calls, including those made by loops as frames are
 * stepped.
 */
#include <gtest/gtest.h>

#include "framework/haptics/AndroidTapticHelper.h"
#include "framework/haptics/AndroidTapticInvoker.h"
#include "framework/haptics/DummyTapticInvoker.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "platform/os/Vibrator.h"
#include "platform/storage/SaveFiles.h"

namespace game {
namespace {

using engine::Vibrator;
using engine::VibratorCall;
using H = AndroidTapticHelper;

class TapticTest : public testing::SaveDirectoryTest {
protected:
    // Takes effect only if set before the manager first needs the API level, which it reads once.
    void SetOs(const std::string& description) { Engine().device().operatingSystem = description; }
    static size_t Calls() { return Vibrator::records().size(); }
};

TEST_F(TapticTest, EachKindMakesItsVibratorCallByApiLevel) {
    struct Expected {
        ImpactFeedback kind;
        std::vector<int64_t> pattern;
        std::vector<int> amplitudes;
        VibratorCall oldCall;  // below API 26
    };
    // Durations alternate between pause and vibration, starting with a pause. Success is 0 ms off,
    // 20 ms at 40, 20 ms off and 80 ms at 255. Selection is a lone 20 ms pulse without the leading
    // pause, which is why older systems get it as a plain duration.
    const Expected kinds[] = {
        {ImpactFeedback::Light, {0, 20}, {0, 40}, VibratorCall::Pattern},
        {ImpactFeedback::Medium, {0, 40}, {0, 120}, VibratorCall::Pattern},
        {ImpactFeedback::Heavy, {0, 80}, {0, 255}, VibratorCall::Pattern},
        {ImpactFeedback::Selection, {20}, {40}, VibratorCall::Milliseconds},
        {ImpactFeedback::Success, {0, 20, 20, 80}, {0, 40, 0, 255}, VibratorCall::Pattern},
        {ImpactFeedback::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}, VibratorCall::Pattern},
        {ImpactFeedback::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40},
         VibratorCall::Pattern},
    };
    // Levels 26 and 25 sit on either side of the point where amplitudes become available. The last
    // entry has no build name after its level.
    const struct {
        const char* os;
        bool amplitudes;
    } levels[] = {{"Android OS 13 / API-33 (TQ3A.230901.001)", true},
                  {"Android OS 8.0.0 / API-26 (OPR6)", true},
                  {"Android OS 7.1.2 / API-25 (N2G47)", false},
                  {"Android OS 10 / API-29 ", true}};
    for (const auto& level : levels) {
        for (const Expected& e : kinds) {
            // A fresh engine for each pair empties the call record and drops the manager that
            // remembers the previous level.
            engine::Reset();
            UseEmptyDirectory();
            SetOs(level.os);
            TapticManager::Instance().Impact(e.kind);
            ASSERT_EQ(Calls(), 1u) << level.os << " kind " << static_cast<int>(e.kind);
            const engine::VibratorRecord& call = Vibrator::records()[0];
            EXPECT_EQ(call.pattern, e.pattern) << level.os;
            EXPECT_EQ(call.repeat, -1);
            if (level.amplitudes) {
                EXPECT_EQ(call.call, VibratorCall::Effect) << level.os;
                EXPECT_EQ(call.amplitudes, e.amplitudes) << level.os;
            } else {
                EXPECT_EQ(call.call, e.oldCall) << level.os;
                EXPECT_TRUE(call.amplitudes.empty()) << level.os;
            }
        }
        // The engine of the last kind is still in place with its one recorded call, so the count
        // must stay at 1.
        TapticManager::Instance().Impact(ImpactFeedback::None);
        TapticManager::Instance().Impact(static_cast<ImpactFeedback>(42));
        EXPECT_EQ(Calls(), 1u) << "None and unknown kinds play nothing";
    }
}

TEST_F(TapticTest, AnOsDescriptionWithoutAReadableApiLevelFallsBackToPlainVibrations) {
    const struct {
        const char* os;
        std::optional<int> level;
    } cases[] = {{"Android OS 10 / API-29 (QKQ1)", 29}, {"API-9", 9},       {"Linux 5.10", std::nullopt},
                 {"API-", std::nullopt},                {"API-x29", std::nullopt}, {"API-   ", std::nullopt},
                 {"", std::nullopt},                    {"API- 31", 31}};
    // Spaces after "API-" are skipped, so "API- 31" gives 31, but any other character before the
    // digits gives no level, as in "API-x29".
    for (const auto& c : cases) EXPECT_EQ(AndroidTapticInvoker::ParseSdkVersion(c.os), c.level) << c.os;

    SetOs("Linux 5.10");
    TapticManager::Instance().Impact(ImpactFeedback::Medium);
    TapticManager::Instance().Impact(ImpactFeedback::Selection);
    ASSERT_EQ(Calls(), 2u);
    // An unknown level is treated like one below 26: the same kinds of call, without amplitudes.
    EXPECT_EQ(Vibrator::records()[0].call, VibratorCall::Pattern);
    EXPECT_EQ(Vibrator::records()[1].call, VibratorCall::Milliseconds);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "can't read the API level from \"Linux 5.10\""), 1u)
        << "read once";
}

TEST_F(TapticTest, TheSwitchSilencesImpactsButNotThePlainVibration) {
    TapticManager& taptic = TapticManager::Instance();
    EXPECT_TRUE(taptic.IsTapticEnabled());
    taptic.SwitchTapticAvailability();
    // The fallback passed here is true, so false can only come from a value the switch has saved.
    EXPECT_FALSE(engine::SaveFiles::Load("is_taptic_enabled", true));
    EXPECT_FALSE(taptic.CanPlayTaptic());
    taptic.Impact(ImpactFeedback::Heavy);
    EXPECT_EQ(Calls(), 0u);
    taptic.Vibrate();
    ASSERT_EQ(Calls(), 1u);
    EXPECT_EQ(Vibrator::records()[0].call, VibratorCall::Handheld);

    engine::Reset();
    UseEmptyDirectory();
    // Saved after the reset and before the first Instance() call, or the manager would not see it.
    engine::SaveFiles::Save("is_taptic_enabled", false);
    EXPECT_FALSE(TapticManager::Instance().CanPlayTaptic()) << "the stored switch is read at creation";
}

TEST_F(TapticTest, ASavedSwitchOfTheWrongTypeReadsOn) {
    ExpectErrors();
    engine::SaveFiles::Save("is_taptic_enabled", 3);
    EXPECT_TRUE(TapticManager::Instance().CanPlayTaptic());
    // Accepts either severity; what matters is that the bad value is reported and the switch falls
    // back to on.
    EXPECT_GE(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 1u);
}

TEST_F(TapticTest, ImpactLoopsRepeatOnTheScaledClockOnePerKind) {
    TapticManager& taptic = TapticManager::Instance();
    const LoopImpactInfo loop{ImpactFeedback::Light, 0.5f};
    taptic.StartImpactLoop(loop);
    // Each start plays at once, which makes two calls, but the second start replaces the first
    // loop. At a delay of 0.5 s, 30 frames then add one call and not two.
    taptic.StartImpactLoop(loop);
    EXPECT_EQ(Calls(), 2u);
    Step(30);
    EXPECT_EQ(Calls(), 3u) << "one loop left running";
    Step(30);
    EXPECT_EQ(Calls(), 4u);

    engine::Time::SetTimeScale(0);
    Step(120);
    EXPECT_EQ(Calls(), 4u) << "a frozen game holds the loop";
    engine::Time::SetTimeScale(1);

    taptic.SwitchTapticAvailability();
    // The loop keeps its rhythm while the switch is off and only its impacts are dropped, so it is
    // heard again without a new start.
    Step(30);
    EXPECT_EQ(Calls(), 4u) << "silent while off";
    taptic.SwitchTapticAvailability();
    Step(30);
    EXPECT_EQ(Calls(), 5u) << "audible again at its next step";

    taptic.StopImpactLoop(loop);
    // Stopping a loop twice, or a kind that was not started, has no effect.
    taptic.StopImpactLoop(loop);
    taptic.StopImpactLoop({ImpactFeedback::Heavy, 1});
    Step(120);
    EXPECT_EQ(Calls(), 5u);
}

TEST_F(TapticTest, ALoopWithoutAPositiveDelayIsReportedAndDoesNotRun) {
    ExpectErrors();
    Ref<TapticSettings> settings = DataAsset::Create<TapticSettings>();
    settings->_waterShootingFeedBack = {ImpactFeedback::Light, 0};
    settings->_unicornShootingFeedBack = {ImpactFeedback::Light, 0.2f};
    TapticManager::Instance().StartImpactLoop(settings->WaterShootingFeedBack());
    EXPECT_TRUE(log.Contains("field '_waterShootingFeedBack.Delay': 0 is not above 0"));
    Step(10);
    // Not even the immediate first impact is played when the delay is refused.
    EXPECT_EQ(Calls(), 0u);
    (void)settings->UnicornShootingFeedBack();
    // Reading the valid loop adds no second error.
    EXPECT_EQ(log.Count(engine::LogType::Error, "TapticSettings"), 1u);
}

TEST_F(TapticTest, TheDummyBackEndIsUnsupportedAndSilent) {
    DummyTapticInvoker dummy;
    EXPECT_FALSE(dummy.IsSupported());
    dummy.Impact(ImpactFeedback::Heavy);
    EXPECT_EQ(Calls(), 0u);
}

}  // namespace
}  // namespace game
