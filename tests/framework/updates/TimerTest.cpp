/*
 * Checks timers in two ways: by feeding steps straight to a TimerBase, and by running engine
 * frames for Timer and UnscaledTimer. The fixture sets the frame length, Watch gathers completions
 * and ticks, and FrameOfCompletion turns the count into a frame number. A started timer is listed
 * at the end of the current frame, so under the engine its first tick comes one frame later. The
 * later tests restart, stop or destroy timers while they are listed or inside their own callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/updates/CustomUpdater.h"
#include "framework/core/updates/Timer.h"
#include "framework/core/updates/UnscaledTimer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TimerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A quarter is exact in binary floating point, so ticks add up without rounding: four of
        // them make exactly 1.
        clock().SetFrameDelta(0.25);
    }
    // Counts completions and collects ticks of a timer.
    void Watch(TimerBase& timer) {
        // OnComplete drops its handlers when it fires, so one Watch counts one completion. OnTick
        // keeps its handlers for later runs.
        timer.OnComplete.Add([this] { ++completions; });
        timer.OnTick.Add([this](float delta) { ticks.push_back(delta); });
    }
    // Steps until a watched timer completes; returns the frame of completion, or 0 after `limit` frames.
    int FrameOfCompletion(int limit = 200) {
        // Comparing with the count at entry lets a test call this again after an earlier
        // completion.
        int seen = completions;
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (completions != seen) return frame;
        }
        return 0;
    }

    int completions = 0;
    std::vector<float> ticks;
};

TEST_F(TimerTest, BaseTimerTicksOnlyWhileRunning) {
    TimerBase timer(1);
    Watch(timer);
    timer.CustomUpdate(0.5f);
    EXPECT_TRUE(ticks.empty());
    timer.Start();
    timer.CustomUpdate(0.5f);
    timer.Pause();
    // The paused step is not counted, so elapsed stays at 0.5.
    timer.CustomUpdate(0.5f);
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.5f);
    timer.Resume();
    // 0.5 + 0.75 passes the duration of 1, yet the tick reports the full 0.75 and not the 0.5 that
    // was left.
    timer.CustomUpdate(0.75f);
    EXPECT_EQ(ticks, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.IsRunning());

    // The argument chooses whether the timer runs after the reset; elapsed goes back to 0.
    timer.Reset(true);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.elapsed(), 0);
    timer.SwitchRunningState(false);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, CompletionTickReportsTheWholeStepAndStopResetsElapsed) {
    TimerBase timer(1);
    Watch(timer);
    timer.Start();
    timer.CustomUpdate(0.75f);
    timer.CustomUpdate(0.75f);
    EXPECT_EQ(ticks, (std::vector<float>{0.75f, 0.75f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer.elapsed(), 0);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, CompleteTicksTheWholeDuration) {
    TimerBase timer(1);
    Watch(timer);
    timer.Start();
    timer.CustomUpdate(0.3f);
    timer.Complete();
    // Complete reports the duration of 1.0 as its tick, not the remaining 0.7, so the ticks of a
    // run can add up to more than its duration.
    EXPECT_EQ(ticks, (std::vector<float>{0.3f, 1.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, OnCompleteRunsOnceUnlessSubscribedAgain) {
    Timer timer(0.5f);
    Watch(timer);
    timer.Start();
    EXPECT_NE(FrameOfCompletion(), 0);
    timer.Start();
    // Ten frames are ample for a 0.5 s run. The run does end, but the count stays at 1 because the
    // handler went with the first completion.
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.IsRunning());

    timer.OnComplete.Add([this] { ++completions; });
    timer.Start();
    EXPECT_NE(FrameOfCompletion(), 0);
    EXPECT_EQ(completions, 2);
}

struct CompletionCase {
    bool unscaled;
    double frameDelta;
    float duration;
    int frame;  // counted from the frame after Start; the first tick comes in frame 2
};

class TimerCompletionFrameTest : public TimerTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TimerCompletionFrameTest, CompletesOnTheExpectedFrame) {
    const CompletionCase& c = GetParam();
    clock().SetFrameDelta(c.frameDelta);
    std::unique_ptr<TimerBase> timer;
    if (c.unscaled)
        timer = std::make_unique<UnscaledTimer>(c.duration);
    else
        timer = std::make_unique<Timer>(c.duration);
    Watch(*timer);
    timer->Start();
    // For 0.3 s at 0.25 s a frame, the ticks of frames 2 and 3 bring elapsed to 0.5, so completion
    // comes in frame 3.
    EXPECT_EQ(FrameOfCompletion(), c.frame);
    EXPECT_EQ(static_cast<int>(ticks.size()), c.frame - 1);
}

// The frame is 1 for the listing plus the ticks needed to reach the duration, at least one. At 60
// frames a second 0.11 s needs 6.6, so 7 ticks and frame 8; 0.51 s needs 31 ticks and frame 32. A
// zero or negative duration completes on the first tick.
INSTANTIATE_TEST_SUITE_P(Durations, TimerCompletionFrameTest,
                         ::testing::Values(CompletionCase{false, 0.25, 0, 2},  //
                                           CompletionCase{false, 0.25, 0.25f, 2}, CompletionCase{false, 0.25, 0.3f, 3},
                                           CompletionCase{false, 0.25, 1, 5}, CompletionCase{false, 1.0 / 60, 0.11f, 8},
                                           CompletionCase{false, 1.0 / 60, -1, 2}, CompletionCase{true, 0.25, 0, 2},
                                           CompletionCase{true, 0.25, 1, 5},
                                           CompletionCase{true, 1.0 / 60, 0.51f, 32}));

TEST_F(TimerTest, AtTimeScaleZeroTimerStopsAndUnscaledTimerGoesOn) {
    Time::SetTimeScale(0);
    Timer scaledTimer(1);
    UnscaledTimer realTimer(1);
    int scaledDone = 0, realDone = 0;
    scaledTimer.OnComplete.Add([&] { ++scaledDone; });
    realTimer.OnComplete.Add([&] { ++realDone; });
    scaledTimer.Start();
    realTimer.Start();
    // Frame 1 lists both timers, and frames 2 to 5 give the unscaled one its 4 x 0.25 = 1 s.
    Step(5);
    EXPECT_EQ(realDone, 1);
    Step(100);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_TRUE(scaledTimer.IsRunning());
    EXPECT_EQ(scaledTimer.elapsed(), 0);

    Time::SetTimeScale(1);
    // Four frames are enough here, since the timer stayed listed and needs no listing frame.
    Step(4);
    EXPECT_EQ(scaledDone, 1);
}

TEST_F(TimerTest, StartedDuringAPassTicksFromTheNextFrame) {
    Timer first(0.25f);
    // Long enough not to complete within the four frames of the test.
    Timer second(10);
    std::vector<int> secondTickFrames;
    int frame = 0;
    first.OnComplete.Add([&] { second.Start(); });
    second.OnTick.Add([&](float) { secondTickFrames.push_back(frame); });
    first.Start();
    // The tick handler reads this loop variable by reference, so it records the frame being
    // stepped.
    for (frame = 1; frame <= 4; ++frame) Step();
    // first completes in frame 2 and starts second, which is listed at the end of that frame.
    EXPECT_EQ(secondTickFrames, (std::vector<int>{3, 4}));
}

TEST_F(TimerTest, StartingARunningTimerRestartsItAndListsItOnce) {
    Timer timer(1);
    Watch(timer);
    timer.Start();
    Step(3);
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.5f);
    timer.Start();
    EXPECT_EQ(timer.elapsed(), 0);
    // The timer is still listed, so both frames tick at once, without a listing frame. A second
    // listing would show up as extra ticks.
    Step(2);
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.5f);
    EXPECT_EQ(ticks.size(), 4u);

    // One Stop takes it off for good.
    timer.Stop();
    // Gives the removal a frame to take effect. Resume does not list the timer again, so no ticks
    // follow.
    Step();
    timer.Resume();
    Step(3);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(TimerTest, StartStopStartInOneFrameListsItOnce) {
    UnscaledTimer timer(1);
    Watch(timer);
    timer.Start();
    timer.Stop();
    timer.Start();
    // Listed twice, it would tick twice a frame and complete in frame 3.
    EXPECT_EQ(FrameOfCompletion(), 5);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(TimerTest, RestartedFromItsOwnCompletionItStillTicks) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "UnscaledTimer" : "Timer");
        std::unique_ptr<TimerBase> timer;
        if (unscaled)
            timer = std::make_unique<UnscaledTimer>(0.5f);
        else
            timer = std::make_unique<Timer>(0.5f);
        int restarts = 0;
        timer->OnComplete.Add([&] {
            ++restarts;
            timer->Start();
        });
        // The tick list belongs to the fixture, so the second round of the loop must start by
        // emptying it.
        ticks.clear();
        timer->OnTick.Add([this](float delta) { ticks.push_back(delta); });
        timer->Start();
        Step(3);  // listed at the end of frame 1, completes in frame 3 and restarts
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(ticks.size(), 2u);
        // Listed once again from the end of frame 3, though its removal was still pending when it restarted.
        Step();
        EXPECT_TRUE(timer->IsRunning());
        EXPECT_FLOAT_EQ(timer->elapsed(), 0.25f);
        Step();
        EXPECT_EQ(ticks.size(), 4u);
        // The restarting handler went with the first completion, so this run ends the timer.
        EXPECT_EQ(restarts, 1);
        EXPECT_FALSE(timer->IsRunning());
        Step(3);
        EXPECT_EQ(ticks.size(), 4u);
        timer.reset();
        Step();
    }
}

TEST_F(TimerTest, TimerDestroyedWhileListedOrFromItsOwnCompletionIsSafe) {
    auto listed = std::make_unique<Timer>(10.0f);
    listed->Start();
    // Listed in frame 1 and ticked in frame 2, so the timer is destroyed while the updater still
    // has it. The frames stepped further down run without it.
    Step(2);
    listed.reset();

    auto owned = std::make_unique<UnscaledTimer>(0.25f);
    // The handler destroys the timer whose event is calling it, so nothing of the timer may be
    // used once the handlers have run.
    owned->OnComplete.Add([&] { owned.reset(); });
    owned->Start();
    Step(3);
    EXPECT_EQ(owned, nullptr);
}

TEST_F(TimerTest, StoppingAfterTheUpdaterIsGoneDoesNothing) {
    Timer timer(1);
    timer.Start();
    Step();
    Destroy(CustomUpdater::Instance().Get());
    // Lets the destruction take effect before the timer is stopped.
    Step();
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    // Unlike Stop, Start needs the updater to list the timer, so it fails without one.
    EXPECT_THROW(timer.Start(), engine::MissingReferenceError);
}

}  // namespace
}  // namespace game
