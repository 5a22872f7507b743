/*
 * Runs a test engine frame by frame on a simulated clock and checks what the time getters, the
 * physics stepping and the calendar report. A test sets the scale or queues frame lengths, then
 * calls Step; a frame without a queued length lasts 1/60 s. Probe components record what the
 * getters return inside engine callbacks, and the expectations compare those records with values
 * worked out by hand. Tests that call FreshEngine do so before they queue, scale or add a probe,
 * since all of that belongs to the engine about to run.
 */
#include "platform/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TimeSpan.h"
#include "platform/routines/Routine.h"
#include "support/EngineTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Time;
using ::testing::ElementsAreArray;

namespace {

// What the clocks read inside each callback.
class TimeProbe : public engine::Behaviour {
    ENGINE_TYPE(TimeProbe, engine::Behaviour)

public:
    // The probe only counts up; StepsPerFrame sets this to zero before each frame, and a test that
    // calls Step directly has to do the same to get a count for one frame.
    int fixedSteps = 0;  // in the current frame
    std::vector<float> fixedDelta, fixedUnscaledDelta, fixedTime, updateDelta;
    std::vector<bool> fixedInStep;
    // Starts as true so that a later false proves Update ran and wrote it.
    bool updateInStep = true;

protected:
    // Reads the same getters as Update does, because their meaning depends on the caller: inside a
    // step deltaTime is the step size, in Update it is the scaled length of the frame.
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta.push_back(Time::deltaTime());
        fixedUnscaledDelta.push_back(Time::unscaledDeltaTime());
        fixedTime.push_back(Time::time());
        fixedInStep.push_back(Time::inFixedTimeStep());
    }
    void Update() override {
        updateDelta.push_back(Time::deltaTime());
        updateInStep = Time::inFixedTimeStep();
    }
};

class TimeTest : public test::EngineTest {
protected:
    static Ref<TimeProbe> MakeProbe() { return SceneObject::Create("Clocks")->AddComponent<TimeProbe>(); }

    // Physics steps in each of the next `frames` frames.
    std::vector<int> StepsPerFrame(const Ref<TimeProbe>& probe, int frames) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            probe->fixedSteps = 0;
            Step();
            counts.push_back(probe->fixedSteps);
        }
        return counts;
    }
};

// The cap applies after scaling. 2 s at scale 0.1 gives 0.2 s, which is under the cap of 1/3;
// capping the real time first would give only 0.033 s. Likewise 0.1 s at scale 4 is 0.4 s, cut to
// the maximum of 0.05.
TEST_F(TimeTest, ScaledDeltaIsRealTimesScaleCappedByTheMaximum) {
    struct Case {
        double real;
        float scale;
        float maximum;
        float delta;
    };
    const Case cases[] = {
        {1.0 / 60, 1, 1.0f / 3, 1.0f / 60},
        {1.0 / 60, 0.5f, 1.0f / 3, 1.0f / 120},
        {1.0 / 60, 0, 1.0f / 3, 0},
        {1.0 / 60, 2, 1.0f / 3, 1.0f / 30},
        {0.5, 1, 1.0f / 3, 1.0f / 3},
        {0.5, 0.5f, 1.0f / 3, 0.25f},
        {2.0, 0.1f, 1.0f / 3, 0.2f},
        {0.1, 1, 0.05f, 0.05f},
        {0.1, 4, 0.05f, 0.05f},
        {-0.1, 1, 1.0f / 3, 0},  // a clock that runs backwards counts as no time
    };
    for (const Case& c : cases) {
        // With a new engine for each case the running totals start at zero, so after one frame
        // time() has to equal that frame's delta.
        FreshEngine().QueueDeltas({c.real});
        Time::SetTimeScale(c.scale);
        Time::SetMaximumDeltaTime(c.maximum);
        Step();
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.delta) << c.real << " s at scale " << c.scale;
        // Neither scale nor maximum touches the unscaled delta: a real half second stays 0.5 even
        // where the scaled one is cut to 1/3.
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.real > 0 ? static_cast<float>(c.real) : 0.0f) << c.real;
        EXPECT_FLOAT_EQ(Time::time(), c.delta) << c.real;
        EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), c.real > 0 ? c.real : 0.0) << c.real;
    }
}

// Bad values meet different rules. The time scale is clamped to 0 through 100, a maximum delta of
// zero or less leaves the old one in place, and NaN keeps the last good scale or step size.
TEST_F(TimeTest, SettersRejectOutOfRangeValues) {
    Time::SetTimeScale(-2);
    EXPECT_EQ(Time::timeScale(), 0);
    const float maximum = Time::maximumDeltaTime();
    Time::SetMaximumDeltaTime(0);
    Time::SetMaximumDeltaTime(-1);
    EXPECT_EQ(Time::maximumDeltaTime(), maximum);
    Time::SetTimeScale(0.5f);
    Time::SetTimeScale(std::nanf(""));
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Time::SetTimeScale(1000);
    EXPECT_EQ(Time::timeScale(), 100);
    Time::SetTimeScale(1);

    Time::SetFixedDeltaTime(std::nanf(""));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::SetFixedDeltaTime(1e-9f);  // would be hundreds of millions of steps in a long frame
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.00001f);
    Time::SetFixedDeltaTime(-0.02f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0);
    Ref<TimeProbe> probe = MakeProbe();
    EXPECT_THAT(StepsPerFrame(probe, 5), ElementsAreArray({0, 0, 0, 0, 0}));  // no step size, no physics
}

TEST_F(TimeTest, NonsenseFromTheClockIsAFrameOfNoTime) {
    // The first three entries are used up by Step(3): they count as frames but add no time. A NaN
    // or an infinity added to a running total would stay in it for good, so the ordinary fourth
    // frame shows that the totals were left usable.
    clock().QueueDeltas({std::numeric_limits<double>::infinity(), std::nan(""), -1.0, 1.0 / 60});
    Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_EQ(Time::realtimeSinceStartupAsDouble(), 0);
    EXPECT_EQ(Time::timeAsDouble(), 0);
    Step();
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f / 60);
}

// At full speed frame 1 brings 0.0167 s, short of a step; frame 2 makes 0.0333 s, runs one and
// carries 0.0133 s over. Frame 6 reaches 0.1 s, exactly five steps, which leaves nothing for frame
// 7. Frames 6, 12, 24 and 48 land right on a step boundary, where rounding could leave the sum a
// hair short, so these cases lean on the tolerance checked in the next test.
TEST_F(TimeTest, PhysicsStepsPerFrameAtEachTimeScale) {
    struct Case {
        float scale;
        int frames;
        std::vector<int> framesWithAStep;  // 1-based; one step in each
    };
    // 0.02 s steps under 1/60 s frames: five steps in every six frames at full speed; at 0.05 a step takes 24 frames.
    const Case cases[] = {
        {1, 12, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
        {0.05f, 60, {24, 48}},
        {0, 60, {}},
    };
    for (const Case& c : cases) {
        FreshEngine();
        Time::SetTimeScale(c.scale);
        Ref<TimeProbe> probe = MakeProbe();
        std::vector<int> expected(c.frames, 0);
        for (int frame : c.framesWithAStep) expected[frame - 1] = 1;
        EXPECT_EQ(StepsPerFrame(probe, c.frames), expected) << "scale " << c.scale;
    }
}

TEST_F(TimeTest, FrameShortOfTheStepByLessThanATenThousandthOfItStillRunsIt) {
    struct Case {
        double shortfall;  // of a 0.02 s step, as a share of it
        int steps;
    };
    // 2e-4 of the step is 4e-6 s: short of the step by far less than 1e-4 s, and still no step.
    for (const Case& c : {Case{0.5e-4, 1}, Case{0.9e-4, 1}, Case{2e-4, 0}, Case{1e-2, 0}}) {
        engine::SimulatedClock& clock = FreshEngine();
        Ref<TimeProbe> probe = MakeProbe();
        // The first entry is spent on the frame before the count, the second on the counted one.
        // With a shortfall of 0.9e-4 that frame lasts 0.0199982 s, 1.8e-6 s too little, and still
        // runs its step.
        clock.QueueDeltas({0.0, 0.02 * (1 - c.shortfall)});
        Step();  // the probe's Start, in a frame of no time
        EXPECT_EQ(StepsPerFrame(probe, 1), std::vector<int>{c.steps}) << c.shortfall;
    }
}

TEST_F(TimeTest, CatchUpAfterALongFrameIsBoundedByTheMaximumDelta) {
    engine::SimulatedClock& clock = FreshEngine();
    Ref<TimeProbe> probe = MakeProbe();
    clock.QueueDeltas({5.0});                                         // a five-second hitch
    EXPECT_THAT(StepsPerFrame(probe, 2), ElementsAreArray({16, 1}));  // 1/3 s holds 16 steps; 0.013 s carries over
    // The second frame has 0.0133 + 0.0167 = 0.03 s, enough for the 17th step. The time above the
    // cap is dropped: had it been carried over, that frame would have run more than one.
    EXPECT_NEAR(Time::fixedTime(), 17 * 0.02, 1e-5);
}

TEST_F(TimeTest, InsideFixedUpdateTheClocksReadThePhysicsStep) {
    Time::SetTimeScale(0.5f);
    Ref<TimeProbe> probe = MakeProbe();
    Step(6);  // 0.05 s of game time: two steps, in frames 3 and 5
    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(probe->fixedDelta.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(probe->fixedDelta[i], 0.02f);
        // Step size divided by scale: 0.02 / 0.5.
        EXPECT_FLOAT_EQ(probe->fixedUnscaledDelta[i], 0.04f);  // the real time a step stands for
        EXPECT_TRUE(probe->fixedInStep[i]);
    }
    // Within a step time() reads the physics clock, which moves in whole steps. The first step
    // runs in frame 3, when the frames already add up to 0.025 s of game time, yet it reads 0.02.
    EXPECT_FLOAT_EQ(probe->fixedTime[0], 0.02f);
    EXPECT_FLOAT_EQ(probe->fixedTime[1], 0.04f);
    EXPECT_FLOAT_EQ(probe->updateDelta.back(), 1.0f / 120);
    EXPECT_FALSE(probe->updateInStep);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 120);
}

TEST_F(TimeTest, FixedUnscaledDeltaIsKeptWhileTheScaleIsZero) {
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.02f);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
    Time::SetTimeScale(0);
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
    Time::SetFixedDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
    Step(3);
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
    Time::SetTimeScale(2);
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.005f);
}

TEST_F(TimeTest, FrameCountAndTheClocksAdvanceWithFrames) {
    clock().QueueDeltas({0.1, 0.25});
    Time::SetTimeScale(0.5f);
    EXPECT_EQ(Time::frameCount(), 0);
    Step();
    EXPECT_EQ(Time::frameCount(), 1);
    Step(3);
    EXPECT_EQ(Time::frameCount(), 4);
    // Two of the four frames take the queued lengths and the other two the usual 1/60 s. No scaled
    // frame reaches the cap, the longest being 0.125 s, so game time is exactly half of the real
    // 0.3833 s.
    const double real = 0.1 + 0.25 + 2.0 / 60;
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), real, 1e-9);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), real, 1e-9);
    EXPECT_NEAR(Time::timeAsDouble(), real / 2, 1e-6);
}

TEST_F(TimeTest, BackgroundTimeMovesRealTimeAndTheCalendarWithoutAFrame) {
    Ref<TimeProbe> probe = MakeProbe();
    Step(3);
    const engine::DateTime before = engine::Clock::UtcNow();
    const double realBefore = Time::realtimeSinceStartupAsDouble();
    const double scaledBefore = Time::timeAsDouble();
    const double unscaledBefore = Time::unscaledTimeAsDouble();
    const size_t updates = probe->updateDelta.size();
    // The calendar is its start plus real time, at ten million ticks a second; the cast drops any
    // fraction of a tick. Three frames make about 500,000 ticks.
    EXPECT_EQ(before, Engine().calendarStart().AddTicks(static_cast<int64_t>(realBefore * 1e7)));

    Engine().PassBackgroundTime(3600);
    // Nonsense is ignored.
    for (double nonsense : {-5.0, 0.0, std::nan(""), std::numeric_limits<double>::infinity()})
        Engine().PassBackgroundTime(nonsense);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), realBefore + 3600, 1e-9);
    // Integer division leaves whole seconds, so a stray extra tick from rounding does no harm.
    EXPECT_EQ((engine::Clock::UtcNow().Ticks() - before.Ticks()) / 10'000'000, 3600);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_EQ(Time::timeAsDouble(), scaledBefore);
    EXPECT_EQ(Time::unscaledTimeAsDouble(), unscaledBefore);  // frames only
    EXPECT_EQ(probe->updateDelta.size(), updates);

    // The next frame is an ordinary one.
    probe->fixedSteps = 0;
    Step();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    // The first three frames leave 0.01 s not yet stepped, and this one makes it 0.0267 s, enough
    // for a single step. If the hour had leaked into the frame, the delta would sit at its cap and
    // many steps would run.
    EXPECT_EQ(probe->fixedSteps, 1);
}

TEST_F(TimeTest, BackgroundTimeEndsRealTimeWaitsButNotScaledOnes) {
    Ref<TimeProbe> probe = MakeProbe();
    int64_t real = 0, scaled = 0;
    // The awaiter and the pointer are parameters because a coroutine keeps copies of those in its
    // own frame, whereas captures would live in the lambda object. The pointer leads to locals of
    // the test, which have to outlive the routine's write.
    auto wait = [](engine::detail::WaitAwaiter w, int64_t* at) -> engine::Routine {
        co_await w;
        *at = Time::frameCount();
    };
    probe->StartRoutine(wait(engine::WaitForSecondsRealtime(60), &real));
    probe->StartRoutine(wait(engine::WaitForSeconds(60), &scaled));
    Step();
    Engine().PassBackgroundTime(120);
    Step();
    // Background time alone does not resume the routine; it goes on in the next frame, number 2.
    // The scaled wait has seen only two short frames, so its 0 means it has not finished.
    EXPECT_EQ(real, 2);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TimeTest, LocalNowIsUtcNowShiftedByTheLocalOffset) {
    engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(3));
    Step(10);
    // Exact equality works because simulated time stands still between the two reads.
    EXPECT_EQ(engine::Clock::Now().Ticks() - engine::Clock::UtcNow().Ticks(), engine::TimeSpan::FromHours(3).Ticks());
    EXPECT_EQ(engine::Clock::Now().Kind(), engine::DateTimeKind::Local);
}

// What a component hears while the phone is away.
class ApplicationProbe : public engine::Behaviour {
    ENGINE_TYPE(ApplicationProbe, engine::Behaviour)

public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool focus) override { Hear(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }

private:
    // Each entry joins the callback's name with the UTC time at which it was heard, so one
    // comparison of the list checks order, number and time together.
    void Hear(const char* what) { heard.push_back(std::string(what) + " " + engine::Clock::UtcNow().ToIsoString()); }
};

TEST_F(TimeTest, APhoneSentAwayHearsEachCallbackOnceAndComesBackLater) {
    Engine().SetCalendarStart(engine::DateTime(2026, 3, 5, 8, 0, 0, engine::DateTimeKind::Utc));
    Ref<ApplicationProbe> probe = SceneObject::Create("App")->AddComponent<ApplicationProbe>();
    // Blur and pause are heard before the five hours are added, resume and focus after them, and
    // the way back mirrors the way out.
    SendAway(5 * 3600);
    EXPECT_THAT(probe->heard,
                ElementsAreArray({"blur 2026-03-05T08:00:00.0000000Z", "pause 2026-03-05T08:00:00.0000000Z",
                                  "resume 2026-03-05T13:00:00.0000000Z", "focus 2026-03-05T13:00:00.0000000Z"}));
}

TEST_F(TimeTest, TheCalendarStartIsKeptAsUtcWhateverItsKind) {
    using engine::DateTime;
    using engine::DateTimeKind;
    engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(3));
    const DateTime utcNoon(2026, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    // All three starts name the same instant: 15:00 at three hours east is 12:00 UTC. A start of
    // unspecified kind is taken as local time.
    for (const DateTime& start : {utcNoon, DateTime(2026, 3, 5, 15, 0, 0, DateTimeKind::Local),
                                  DateTime(2026, 3, 5, 15, 0, 0, DateTimeKind::Unspecified)}) {
        SCOPED_TRACE(start.ToIsoString());
        Engine().SetCalendarStart(start);
        EXPECT_EQ(Engine().calendarStart().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(engine::Clock::UtcNow().Ticks(), utcNoon.Ticks());
        EXPECT_EQ(engine::Clock::UtcNow().Kind(), DateTimeKind::Utc);
    }
}

TEST_F(TimeTest, CalendarDaysAreLocalDays) {
    // 22:30 UTC on 4 March is already 5 March three hours east; two hours away move the UTC day too.
    engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(3));
    Engine().SetCalendarStart(engine::DateTime(2026, 3, 4, 22, 30, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(engine::Clock::UtcNow().Day(), 4);
    EXPECT_EQ(engine::Clock::Now().Day(), 5);
    // UTC moves from 22:30 to 00:30 on the 5th, while local time goes from 01:30 to 03:30 and
    // stays on the same day.
    SendAway(2 * 3600);
    EXPECT_EQ(engine::Clock::UtcNow().Day(), 5);
    EXPECT_EQ(engine::Clock::Now().Hour(), 3);
}

TEST_F(TimeTest, TheCalendarStopsAtItsEndInsteadOfThrowing) {
    engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(14));
    // The start lies one second before the last representable instant, so an hour away overshoots
    // it by far.
    Engine().SetCalendarStart(
        engine::DateTime(engine::DateTime::MaxValue.Ticks() - 10'000'000, engine::DateTimeKind::Utc));
    SendAway(3600);
    // One more frame checks that time added at the end is absorbed too.
    Step();
    EXPECT_EQ(engine::Clock::UtcNow(), engine::DateTime::MaxValue);
    // The offset of 14 hours would carry local time past the end even from a valid UTC value, so
    // the shifted result has to be held at the limit as well.
    EXPECT_EQ(engine::Clock::Now(), engine::DateTime::MaxValue);
}

}  // namespace
