/*
 * Checks the time scale and the two values that must move with it, the physics step and the
 * maximum frame step. Immediate changes apply at once and raise an event at zero and at the
 * default scale; tweened changes run over the following frames in real time and raise none.
 * Handlers listen to those events, so only the immediate path freezes and wakes them. The paths
 * meet when a change arrives while a tween is running: that tween is completed first, its callback
 * included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/time/TimeChangeInfo.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/time/TimeScaleHandler.h"
#include "framework/core/time/TimeScaleUtility.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// FixedUpdate() runs once per physics step, so the difference between two readings of the count is
// the number of steps between them.
class TimeTestFixedCounter : public Behaviour {
    ENGINE_TYPE(TimeTestFixedCounter, Behaviour)

public:
    int count = 0;

protected:
    void FixedUpdate() override { ++count; }
};

// Keeps every switch in order, so that a repeated or unwanted one shows up as well as a missing
// one. The base implementation still runs first.
class TimeTestHandler : public TimeScaleHandler {
    ENGINE_TYPE(TimeTestHandler, TimeScaleHandler)

public:
    std::vector<bool> switches;
    bool wasZero() const { return _wasZero; }

protected:
    void SwitchActivity(bool isActive) override {
        TimeScaleHandler::SwitchActivity(isActive);
        switches.push_back(isActive);
    }
};

class TimeManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Taken before a test changes anything; whenever the scale is back at 1, both steps must
        // equal these exactly.
        baseFixed = Time::fixedDeltaTime();
        baseMaximum = Time::maximumDeltaTime();
    }
    TimeManager& manager() { return TimeManager::Instance(); }
    // Counts the raises of both events and the scale each one saw.
    void WatchEvents() {
        manager().OnDefaultTimeScaleSet.Add([this] { defaultSeen.push_back(Time::timeScale()); });
        manager().OnZeroTimeScaleSet.Add([this] { zeroSeen.push_back(Time::timeScale()); });
    }

    float baseFixed = 0;
    float baseMaximum = 0;
    std::vector<float> defaultSeen;
    std::vector<float> zeroSeen;
};

TEST_F(TimeManagerTest, PresetsHoldTheirValues) {
    struct Preset {
        TimeChangeInfo info;
        float timeScale;
        float switchDuration;
    };
    for (const Preset& p :
         {Preset{TimeChangeInfo::Default, 1, 0.5f}, Preset{TimeChangeInfo::DefaultForce, 1, 0},
          Preset{TimeChangeInfo::DefaultSlowMo, 0.05f, 0.5f}, Preset{TimeChangeInfo::DefaultSlowMoForce, 0.05f, 0}}) {
        EXPECT_EQ(p.info.TimeScale, p.timeScale);
        EXPECT_EQ(p.info.SwitchDuration, p.switchDuration);
    }
    EXPECT_EQ(TimeManager::DefaultTimeScale, 1);
    EXPECT_EQ(TimeManager::ZeroTimeScale, 0);
}

// --- Physics step and maximum frame step ------------------------------------------------------------------------

TEST_F(TimeManagerTest, StepsFollowTheScaleFromTheValuesAtConstruction) {
    // Set before the test first asks for the manager, which takes its base values when it is
    // created: 0.01 * 0.05 = 0.0005 and 0.2 * 0.05 = 0.01.
    Time::SetFixedDeltaTime(0.01f);
    Time::SetMaximumDeltaTime(0.2f);
    manager().SetTimeScale(0.05f);
    EXPECT_FLOAT_EQ(manager().CurrentValue(), 0.05f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0005f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 0.01f);
    // Worked out from the base and not from the current step: 0.01 * 2 = 0.02, where 0.0005 * 2
    // would give 0.001.
    manager().SetTimeScale(2);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 0.4f);
}

TEST_F(TimeManagerTest, LeavingScaleZeroRestoresBothStepsExactly) {
    // Each path passes through 0 and ends at 1. Finding the new step from the ratio of new to old
    // scale would divide by zero on the way out of 0.
    const std::vector<std::vector<float>> paths{{0, 1}, {0.05f, 0, 1}, {0, 0.05f, 0, 0, 1}, {0.3f, 0, 0.3f, 1}};
    for (const std::vector<float>& path : paths) {
        float fixedBefore = Time::fixedDeltaTime();
        float maximumBefore = Time::maximumDeltaTime();
        for (float scale : path) {
            manager().SetTimeScale(scale);
            if (scale == 0) {
                // Nothing is simulated at 0: the steps stay as the last non-zero scale left them, finite and > 0.
                EXPECT_EQ(Time::fixedDeltaTime(), fixedBefore);
                EXPECT_EQ(Time::maximumDeltaTime(), maximumBefore);
            } else {
                // Exact equality can be asked for because the step is a single product of base and
                // scale. Steps carried on from one scale to the next would collect rounding
                // errors.
                EXPECT_EQ(Time::fixedDeltaTime(), baseFixed * scale);
                EXPECT_EQ(Time::maximumDeltaTime(), baseMaximum * scale);
            }
            fixedBefore = Time::fixedDeltaTime();
            maximumBefore = Time::maximumDeltaTime();
            Step(2);
        }
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(Time::fixedDeltaTime(), baseFixed);
        EXPECT_EQ(Time::maximumDeltaTime(), baseMaximum);
    }
}

TEST_F(TimeManagerTest, TweenThroughZeroAndBackRestoresBothSteps) {
    manager().SetTimeScale(TimeChangeInfo{0, 0.2f});
    // 0.2 s are 12 frames of 1/60 s, so 20 frames go past the end of the tween.
    Step(20);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_GT(Time::fixedDeltaTime(), 0);
    EXPECT_GT(Time::maximumDeltaTime(), 0);
    manager().SetDefault(0.2f);
    Step(20);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::fixedDeltaTime(), baseFixed);
    EXPECT_EQ(Time::maximumDeltaTime(), baseMaximum);
}

TEST_F(TimeManagerTest, PhysicsStepsPerFrameFollowTheScale) {
    TimeTestFixedCounter* counter = SceneObject::Create("Body")->AddComponent<TimeTestFixedCounter>();
    // Frames as long as the base physics step: one step per frame whenever the world moves.
    clock().SetFrameDelta(baseFixed);
    // Makes sure that the manager exists, with its base values taken, before the first change.
    manager();
    struct Case {
        float scale;
        int stepsPerFrame;
    };
    // At 0.05 both the frame's game time and the physics step shrink by the same factor, so there
    // is still one step per frame. At 0 no game time passes and there is none. The second half
    // repeats the scales on the way back from 0.
    for (const Case& c : {Case{1, 1}, Case{0.05f, 1}, Case{0, 0}, Case{0.05f, 1}, Case{1, 1}}) {
        manager().SetTimeScale(c.scale);
        for (int frame = 0; frame < 10; ++frame) {
            int before = counter->count;
            Step();
            EXPECT_EQ(counter->count - before, c.stepsPerFrame) << "scale " << c.scale << " frame " << frame;
        }
    }
}

TEST_F(TimeManagerTest, StepsFollowTheScaleTheEngineApplies) {
    struct Case {
        float requested;
        float applied;
    };
    // The engine caps 200 at 100, so the steps must be worked out from the scale read back after
    // setting it. Using the requested 200 would make them twice as long as the applied scale calls
    // for.
    for (const Case& c : {Case{200, 100}, Case{0.001f, 0.001f}, Case{1, 1}}) {
        manager().SetTimeScale(c.requested);
        EXPECT_EQ(Time::timeScale(), c.applied) << c.requested;
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), baseFixed * c.applied) << c.requested;
        EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), baseMaximum * c.applied) << c.requested;
    }
}

TEST_F(TimeManagerTest, SlowMotionKeepsTheNumberOfPhysicsStepsPerRealSecond) {
    TimeTestFixedCounter* counter = SceneObject::Create("Body")->AddComponent<TimeTestFixedCounter>();
    // Down to the tutorials' 0.001.
    for (float scale : {1.0f, 0.05f, 0.001f}) {
        manager().SetTimeScale(scale);
        int before = counter->count;
        // At 0.001 a real second holds 0.001 s of game time and the step is 0.00002 s, which again
        // makes 50. With the step left at 0.02 s, physics would move only once in 20 real seconds.
        Step(60);
        // 1/60 s frames, 0.02 s steps: 50 steps in a real second at either scale.
        EXPECT_EQ(counter->count - before, 50) << scale;
    }
}

// --- Immediate changes and their events -------------------------------------------------------------------------

TEST_F(TimeManagerTest, ImmediateChangesRaiseTheirEventBeforeApplying) {
    WatchEvents();
    manager().SetTimeScale(0.5f);
    EXPECT_TRUE(defaultSeen.empty());
    EXPECT_TRUE(zeroSeen.empty());
    manager().SetZeroImmediate();
    EXPECT_EQ(zeroSeen, std::vector<float>{0.5f});
    EXPECT_EQ(manager().CurrentValue(), 0);
    manager().SetDefaultImmediate();
    EXPECT_EQ(defaultSeen, std::vector<float>{0});
    EXPECT_EQ(manager().CurrentValue(), 1);
    manager().SetTimeScaleImmediate(1);
    EXPECT_EQ(defaultSeen.size(), 2u);
    EXPECT_EQ(zeroSeen.size(), 1u);
}

TEST_F(TimeManagerTest, InvalidScalesAreRefused) {
    ExpectErrors();
    WatchEvents();
    manager().SetTimeScale(0.5f);
    bool called = false;
    // NaN gets past a plain "less than zero" check, so it has to be refused as well. Two values by
    // two paths make the four errors counted at the end.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        manager().SetTimeScale(bad);
        manager().SetTimeScale(TimeChangeInfo{bad, 0.1f}, [&] { called = true; });
    }
    // A tween of 0.1 s would be over after six frames, so one started by mistake would have shown
    // itself by now.
    Step(10);
    EXPECT_EQ(manager().CurrentValue(), 0.5f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(zeroSeen.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Time scale must be zero or more"), 4u);
}

// --- Tweened changes --------------------------------------------------------------------------------------------

TEST_F(TimeManagerTest, TweenRunsInRealTimeAndRaisesNoEvent) {
    WatchEvents();
    int completions = 0;
    manager().SetTimeScale(TimeChangeInfo{0, 0.5f}, [&] { ++completions; });
    // Starting a tween leaves the scale alone; the first change comes with the next frame.
    EXPECT_EQ(manager().CurrentValue(), 1);
    float previous = 1;
    // 0.5 s are 30 frames: the scale falls in each of the first 29, and the 30th brings it to
    // exactly 0 and runs the callback.
    for (int frame = 1; frame < 30; ++frame) {
        Step();
        EXPECT_LT(manager().CurrentValue(), previous) << frame;
        previous = manager().CurrentValue();
    }
    EXPECT_GT(manager().CurrentValue(), 0);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(manager().CurrentValue(), 0);
    EXPECT_EQ(completions, 1);

    manager().SetDefault(0.5f);
    Step(31);
    EXPECT_EQ(manager().CurrentValue(), 1);
    // The way back was given no callback, and the earlier one must not run a second time.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(defaultSeen.empty());
    EXPECT_TRUE(zeroSeen.empty());
}

TEST_F(TimeManagerTest, TweenFollowsTheDefaultEase) {
    manager().SetTimeScale(TimeChangeInfo{0, 0.5f});
    Step(15);
    // OutQuad at half way: three quarters of the way down.
    EXPECT_NEAR(manager().CurrentValue(), 0.25f, 1e-4f);
    // The physics step follows the scale during the tween and not just at its end.
    EXPECT_NEAR(Time::fixedDeltaTime(), baseFixed * 0.25f, 1e-6f);
}

TEST_F(TimeManagerTest, ZeroDurationEndsAtTheFirstUpdate) {
    bool done = false;
    // Even with no duration this is a tween: the scale and the callback wait for the next frame,
    // unlike a change made with a plain number.
    manager().SetTimeScale(TimeChangeInfo::DefaultSlowMoForce, [&] { done = true; });
    EXPECT_EQ(manager().CurrentValue(), 1);
    EXPECT_FALSE(done);
    Step();
    EXPECT_FLOAT_EQ(manager().CurrentValue(), 0.05f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), baseFixed * 0.05f);
}

TEST_F(TimeManagerTest, NegativeOrNaNDurationEndsAtTheFirstUpdate) {
    for (float duration : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Each round starts from 1. Otherwise the second would begin at 0.25 and pass without
        // changing anything.
        manager().SetDefaultImmediate();
        manager().SetTimeScale(TimeChangeInfo{0.25f, duration});
        Step();
        EXPECT_EQ(manager().CurrentValue(), 0.25f) << duration;
    }
}

TEST_F(TimeManagerTest, ImmediateChangeCompletesTheRunningTweenFirst) {
    WatchEvents();
    std::vector<float> completedAt;
    manager().SetTimeScale(TimeChangeInfo{0, 0.5f}, [&] { completedAt.push_back(Time::timeScale()); });
    Step(10);
    // Three things happen in this call, in order: the default event is raised with the scale still
    // part of the way down, the running tween jumps to its end at 0 and calls back, and then 1 is
    // applied. Had the tween been left running, it would pull the scale down again during the 40
    // frames below.
    manager().SetTimeScale(1);
    EXPECT_EQ(defaultSeen.size(), 1u);
    EXPECT_GT(defaultSeen[0], 0);  // raised before the tween was completed
    EXPECT_EQ(completedAt, std::vector<float>{0});
    EXPECT_EQ(manager().CurrentValue(), 1);
    EXPECT_EQ(Time::fixedDeltaTime(), baseFixed);
    EXPECT_EQ(Time::maximumDeltaTime(), baseMaximum);
    Step(40);
    EXPECT_EQ(manager().CurrentValue(), 1);
    EXPECT_EQ(completedAt.size(), 1u);
    // The scale did touch 0 when the tween was completed, but a tween's end raises no event.
    EXPECT_TRUE(zeroSeen.empty());
}

TEST_F(TimeManagerTest, NewTweenReplacesTheRunningOne) {
    int firstDone = 0;
    manager().SetTimeScale(TimeChangeInfo{0, 0.5f}, [&] { ++firstDone; });
    Step(5);
    manager().SetTimeScale(TimeChangeInfo{0.5f, 0.5f});
    // The replaced tween is completed and not dropped, so code waiting for its callback is still
    // told, once.
    EXPECT_EQ(firstDone, 1);
    Step(31);
    EXPECT_EQ(manager().CurrentValue(), 0.5f);
    EXPECT_EQ(engine::Tweens().ActiveCount(), 0u);
}

TEST_F(TimeManagerTest, TweenStartedByACompletionCallbackStaysCurrent) {
    int secondDone = 0;
    manager().SetTimeScale(TimeChangeInfo{0, 0.5f}, [&secondDone] {
        TimeManager::Instance().SetTimeScale(TimeChangeInfo{0.5f, 0.5f}, [&secondDone] { ++secondDone; });
    });
    Step(5);
    // Completes the first tween, whose callback starts the second within this same call. The
    // manager must let go of the first before running the callback; clearing its record afterwards
    // would lose the second, and no later change could end it.
    manager().StopAll();
    // The first tween's end value still stands, because the second has not had a frame yet.
    EXPECT_EQ(manager().CurrentValue(), 0);
    EXPECT_EQ(secondDone, 0);
    // The tween started from the callback is the one the next change ends.
    manager().SetTimeScale(0.2f);
    EXPECT_EQ(secondDone, 1);
    Step(40);
    EXPECT_FLOAT_EQ(manager().CurrentValue(), 0.2f);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TimeManagerTest, StopAllWithoutATweenDoesNothing) {
    manager().SetTimeScale(0.5f);
    manager().StopAll();
    manager().SetTimeScale(TimeChangeInfo{0.2f, 0});
    Step();
    // The tween ended in the step above, so this call has nothing to complete and must leave 0.2
    // in place.
    manager().StopAll();
    EXPECT_EQ(manager().CurrentValue(), 0.2f);
}

// --- Handlers ---------------------------------------------------------------------------------------------------

TEST_F(TimeManagerTest, HandlerFreezesAtZeroAndWakesOnlyWhenTheScaleReturnsToOne) {
    TimeTestHandler* handler = SceneObject::Create("Handler")->AddComponent<TimeTestHandler>();
    // No zero came before this default, so the handler has nothing to wake from and records no
    // switch.
    manager().SetDefaultImmediate();
    manager().SetTimeScale(0.05f);
    EXPECT_TRUE(handler->switches.empty());
    manager().SetZeroImmediate();
    EXPECT_EQ(handler->switches, std::vector<bool>{false});
    EXPECT_TRUE(handler->wasZero());
    // Leaving zero for slow motion raises no event, so the handler stays frozen until the scale is
    // set to 1.
    manager().SetTimeScale(0.05f);
    EXPECT_EQ(handler->switches, std::vector<bool>{false});
    manager().SetDefaultImmediate();
    // The first default cleared the remembered zero, so the repeated event does not switch the
    // handler on twice.
    manager().SetDefaultImmediate();
    EXPECT_EQ(handler->switches, (std::vector<bool>{false, true}));
    EXPECT_FALSE(handler->wasZero());
}

TEST_F(TimeManagerTest, HandlerIgnoresTweensAndListensOnlyWhileEnabled) {
    TimeTestHandler* handler = SceneObject::Create("Handler")->AddComponent<TimeTestHandler>();
    manager().SetTimeScale(TimeChangeInfo{0, 0.1f});
    Step(10);
    // A duration of 0 still takes the tween path, so this needs a frame to apply and raises no
    // event either.
    manager().SetDefault(0);
    Step();
    EXPECT_TRUE(handler->switches.empty());

    handler->SetEnabled(false);
    manager().SetZeroImmediate();
    EXPECT_TRUE(handler->switches.empty());
    handler->SetEnabled(true);
    // The scale is already 0, but the event is raised again, and this is how the handler, now
    // enabled, hears of it.
    manager().SetZeroImmediate();
    manager().SetDefaultImmediate();
    EXPECT_EQ(handler->switches, (std::vector<bool>{false, true}));
    // Switching off and on again must leave one subscription; a second would make the handler
    // react twice to each event.
    EXPECT_EQ(manager().OnZeroTimeScaleSet.count(), 1u);
}

TEST_F(TimeManagerTest, DestroyedHandlerIsLeftOut) {
    Ref<TimeTestHandler> handler = SceneObject::Create("Handler")->AddComponent<TimeTestHandler>();
    Destroy(handler->sceneObject());
    // The destruction has taken effect after this frame, and the reference then tests false.
    Step();
    EXPECT_FALSE(handler);
    manager().SetZeroImmediate();
    manager().SetDefaultImmediate();
    // The handler has to take its subscription with it, or the event would go on calling an object
    // that no longer exists.
    EXPECT_TRUE(manager().OnZeroTimeScaleSet.empty());
}

TEST_F(TimeManagerTest, UtilityAppliesItsScaleOnceThroughTheImmediatePath) {
    WatchEvents();
    TimeScaleUtility* utility = SceneObject::Create("TimeDebug")->AddComponent<TimeScaleUtility>();
    // The value alone does nothing; it waits until the apply flag is set.
    utility->_timeScale = 0;
    Step();
    EXPECT_EQ(manager().CurrentValue(), 1);
    utility->_applyTimeScale = true;
    Step();
    EXPECT_EQ(manager().CurrentValue(), 0);
    // The utility clears the flag itself, so one request gives one change. The three further
    // frames raise no second event.
    EXPECT_FALSE(utility->_applyTimeScale);
    EXPECT_EQ(zeroSeen.size(), 1u);
    Step(3);
    EXPECT_EQ(zeroSeen.size(), 1u);
}

// A temporary slow motion (a kill's) goes back to what was asked for before it, not always to the default, and
// leaves alone a scale another writer set meanwhile.
TEST_F(TimeManagerTest, ATemporaryScaleGoesBackToTheScaleItCameOverUnlessAnotherWasSetMeanwhile) {
    struct Case {
        const char* name;
        float before;       // the scale asked for first (a sword zone's, or the default)
        bool second;        // a second slow motion comes halfway through the first
        float meanwhile;    // another writer's scale halfway through; negative for none
        float expected;
    };
    // The second slow motion must not take the first one's 0.2 for the scale to go back to; the
    // 0.4 from before both is restored. In the last two rows the other writer's value stands, so a
    // freeze set during a slow motion is not undone when that slow motion ends.
    const Case cases[] = {
        {"over the default", 1, false, -1, 1},
        {"over a zone's slow motion", 0.4f, false, -1, 0.4f},
        {"a second over the first", 0.4f, true, -1, 0.4f},
        {"the zone ended meanwhile", 0.4f, false, 1, 1},
        {"frozen meanwhile", 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().SetTimeScale(c.before);
        manager().SetTemporaryTimeScale(TimeChangeInfo{0.2f, 0.1f}, 0.5f);
        // 15 frames are 0.25 s: past the 0.1 s tween and halfway through the 0.5 s given for the
        // slow motion.
        Step(15);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
        if (c.second) manager().SetTemporaryTimeScale(TimeChangeInfo{0.1f, 0.1f}, 0.5f);
        // Negative stands for no other writer because 0 is a real scale here, the freeze.
        if (c.meanwhile >= 0) manager().SetTimeScale(c.meanwhile);
        // One second is enough for the rest of the slow motion, or for the whole of a second one,
        // and for the way back.
        Step(60);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.expected);
        manager().SetDefaultImmediate();
    }
}

}  // namespace
}  // namespace game
