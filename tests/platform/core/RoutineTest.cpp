/*
 * Runs coroutine-based routines on Runner components and steps the engine frame by frame to pin
 * when each wait resumes, what stops a routine and how failures are reported. StartRoutine runs a
 * body at once up to its first wait; Step then advances frames, and the scheduler resumes waiting
 * routines at fixed places among the FixedUpdate, Update and LateUpdate callbacks. Small shared
 * coroutines write to a log or a frame variable, which the tests compare with exact frame numbers.
 * That storage must outlive the routines writing to it. Expected numbers count from frame 0, the
 * time before the first Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "support/EngineTest.h"

using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Time;
using engine::detail::WaitAwaiter;
using ::testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

// Appends the current frame count, so text logged before the first Step ends in "@0".
std::string Stamp(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// Runs routines; optionally logs its per-frame callbacks so routines can be placed among them.
class Runner : public engine::Behaviour {
    ENGINE_TYPE(Runner, engine::Behaviour)

public:
    Log* log = nullptr;
    std::function<void()> onUpdate;  // once
    int ticks = 0;

    // Never ends by itself. It counts once as it starts and once per frame after that, so starting
    // it and stepping n frames leaves ticks at n + 1, unless it is stopped.
    Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }

protected:
    void FixedUpdate() override {
        if (log) log->push_back("FixedUpdate");
    }
    void Update() override {
        if (log) log->push_back("Update");
        // The member is emptied before the call, so the callback runs once and may itself set a
        // new one for a later frame.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override {
        if (log) log->push_back("LateUpdate");
    }
};

// Notes its own end: a stopped routine's frame is destroyed, and so is this.
struct EndNote {
    // Not owned. The log has to outlive the coroutine frame holding the note, since the destructor
    // writes to it.
    Log* log;
    std::string text;
    ~EndNote() { log->push_back(text); }
};

// Leaves *resumedAt untouched until the wait is over, so a variable that starts at 0 and is still
// 0 after some steps means the routine has not resumed.
Routine ResumeAfter(WaitAwaiter wait, int64_t* resumedAt) {
    co_await wait;
    *resumedAt = Time::frameCount();
}

// The text is taken by value so that the coroutine frame owns a copy; a reference to a caller's
// temporary would dangle after the first suspension.
Routine Say(WaitAwaiter wait, Log* log, std::string text) {
    co_await wait;
    log->push_back(text);
}

// Started on frame n, it logs its begin at n and its end at n + 2.
Routine TwoFrames(Log* log, std::string name) {
    log->push_back(Stamp(name + " begin"));
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    log->push_back(Stamp(name + " end"));
}

Routine Immediate(Log* log) {
    log->push_back(Stamp("immediate"));
    // Makes the function a coroutine although it has no wait; it finishes as soon as it is run.
    co_return;
}

Routine ThrowsAtOnce() {
    throw std::runtime_error("boom");
    // Never reached, but its presence makes this a coroutine. Without it the exception would leave
    // the plain call ThrowsAtOnce(), before StartRoutine was even entered.
    co_return;
}

Routine Throws(WaitAwaiter wait, Log* log) {
    log->push_back("before");
    co_await wait;
    throw std::runtime_error("boom");
}

class RoutineTest : public test::EngineTest {
protected:
    // Asks for the scheduler on each call instead of keeping a reference, because several tests
    // call FreshEngine partway through.
    engine::RoutineScheduler& Scheduler() { return Engine().routines(); }

    // Without a parent the object is created with a null parent transform. The returned handle
    // refers to the component; tests reach its object through sceneObject().
    Ref<Runner> MakeRunner(const std::string& name = "Runner", Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->transform() : nullptr)->AddComponent<Runner>();
    }
};

// ---- When each wait resumes -------------------------------------------------------------------------------------

struct WaitKind {
    const char* name;
    // A factory rather than a stored wait, so each case gets a new one made under its own engine
    // and time scale.
    std::function<WaitAwaiter()> make;
};

TEST_F(RoutineTest, FrameOnWhichEachWaitResumesAtEachTimeScale) {
    const WaitKind kinds[] = {
        {"NextFrame", [] { return engine::NextFrame(); }},
        {"WaitForSeconds(0.1)", [] { return engine::WaitForSeconds(0.1); }},
        {"WaitForSecondsRealtime(0.1)", [] { return engine::WaitForSecondsRealtime(0.1); }},
        {"WaitForEndOfFrame", [] { return engine::WaitForEndOfFrame(); }},
        {"WaitForFixedUpdate", [] { return engine::WaitForFixedUpdate(); }},
        {"WaitUntil(frame >= 4)", [] { return engine::WaitUntil([] { return Time::frameCount() >= 4; }); }},
    };
    // Worked out at 1/60 s a frame: 0.1 s takes 6 frames at scale 1 and 12 at scale 0.5. The first
    // physics step needs 0.02 s of game time, reached on frame 2 (0.033 s) at full speed and on
    // frame 3 (0.025 s) at half speed.
    struct Case {
        float timeScale;
        int64_t expected[6];  // 0: not within 90 frames
    };
    // 1/60 s frames, physics every 0.02 s of game time. Started before the first frame.
    const Case cases[] = {
        {1, {1, 6, 6, 1, 2, 4}},
        {0, {1, 0, 6, 1, 0, 4}},  // scaled waits and physics stand still; real time goes on
        {0.5f, {1, 12, 6, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        FreshEngine();
        Time::SetTimeScale(c.timeScale);
        Ref<Runner> runner = MakeRunner();
        int64_t resumed[6] = {};
        for (int i = 0; i < 6; ++i) runner->StartRoutine(ResumeAfter(kinds[i].make(), &resumed[i]));
        // Long enough for the slowest finite entry, frame 12, so a 0 at time scale 0 stands for a
        // wait that is really held up and not merely late.
        Step(90);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(resumed[i], c.expected[i]) << kinds[i].name << " at scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, FrameOnWhichEachWaitResumesWithUnevenFrames) {
    const WaitKind kinds[] = {
        {"NextFrame", [] { return engine::NextFrame(); }},
        {"WaitForSeconds(0.4)", [] { return engine::WaitForSeconds(0.4); }},
        {"WaitForSeconds(0.5)", [] { return engine::WaitForSeconds(0.5); }},
        {"WaitForSecondsRealtime(0.4)", [] { return engine::WaitForSecondsRealtime(0.4); }},
        {"WaitForSecondsRealtime(0.6)", [] { return engine::WaitForSecondsRealtime(0.6); }},
        {"WaitForFixedUpdate", [] { return engine::WaitForFixedUpdate(); }},
    };
    // Scaled waits follow the capped game time, real-time waits the full frame length: 0.4 s of
    // game time is passed on frame 3 (0.433), while 0.4 s of real time is already over on frame 1
    // (0.5). At scale 0.5 the first frame yields 0.25 s, below the cap; the 0.5 s wait still lacks
    // 0.1 s after frame 4, which takes 12 more frames at 1/120 s and gives 16.
    struct Case {
        float timeScale;
        int64_t expected[6];
    };
    // Real frames of 0.5, 0.05, 0.05 and 0.2 s, then 1/60 s. The first frame's game time is capped at 1/3 s.
    const Case cases[] = {
        {1, {1, 3, 4, 1, 3, 1}},      // game time 0.333, 0.383, 0.433, 0.633
        {0.5f, {1, 4, 16, 1, 3, 1}},  // game time 0.25, 0.275, 0.3, 0.4, then 1/120 s a frame
    };
    for (const Case& c : cases) {
        FreshEngine().QueueDeltas({0.5, 0.05, 0.05, 0.2});
        Time::SetTimeScale(c.timeScale);
        Ref<Runner> runner = MakeRunner();
        int64_t resumed[6] = {};
        for (int i = 0; i < 6; ++i) runner->StartRoutine(ResumeAfter(kinds[i].make(), &resumed[i]));
        Step(40);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(resumed[i], c.expected[i]) << kinds[i].name << " at scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, ScaledWaitFollowsATimeScaleChangeMidWay) {
    Ref<Runner> runner = MakeRunner();
    int64_t slowed = 0, paused = 0, real = 0;
    // The wait has to add up game time as it passes. Fixing an end in real time at the start would
    // resume it on frame 6.
    runner->StartRoutine(ResumeAfter(engine::WaitForSeconds(0.1), &slowed));
    Step(3);  // 0.05 s in
    Time::SetTimeScale(0.5f);
    Step(20);
    EXPECT_EQ(slowed, 9);  // the other 0.05 s take 6 frames at half speed

    // Both waits start on frame 23, after 3 + 20 steps, and the time scale drops to 0 before
    // either of them has advanced.
    runner->StartRoutine(ResumeAfter(engine::WaitForSeconds(0.1), &paused));
    runner->StartRoutine(ResumeAfter(engine::WaitForSecondsRealtime(0.1), &real));
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(real, 23 + 6);
    Time::SetTimeScale(1);
    Step(10);
    // The 100 frozen frames add nothing, so the whole 0.1 s is still to come at frame 123 and
    // takes 6 frames at full speed.
    EXPECT_EQ(paused, 123 + 6);
}

TEST_F(RoutineTest, WaitsResumeInTheirPlaceInTheFrame) {
    clock().SetFrameDelta(0.02);  // one physics step a frame
    Log events;
    Ref<Runner> runner = MakeRunner();
    runner->log = &events;
    // The routines are started in a different order from the one expected below, so the log
    // reflects the place of each wait in the frame and not the order of the StartRoutine calls.
    runner->StartRoutine(Say(engine::WaitForFixedUpdate(), &events, "fixed wait"));
    runner->StartRoutine(Say(engine::NextFrame(), &events, "next frame"));
    runner->StartRoutine(Say(engine::WaitForEndOfFrame(), &events, "end of frame"));
    runner->StartRoutine(Say(engine::WaitUntil([] { return true; }), &events, "until"));
    Step();
    EXPECT_THAT(events, ElementsAre("FixedUpdate", "fixed wait", "Update", "next frame", "until", "LateUpdate",
                                    "end of frame"));

    // Begun in Update: the next-frame wait skips this frame's pass, the end-of-frame one does not.
    events.clear();
    // When Update runs, this frame's physics step is already over, so the fixed wait has to stay
    // pending until the next frame's step.
    runner->onUpdate = [runner, &events] {
        runner->StartRoutine(Say(engine::WaitForFixedUpdate(), &events, "fixed wait"));
        runner->StartRoutine(Say(engine::NextFrame(), &events, "next frame"));
        runner->StartRoutine(Say(engine::WaitForEndOfFrame(), &events, "end of frame"));
        runner->StartRoutine(Say(engine::WaitUntil([] { return true; }), &events, "until"));
    };
    Step();
    EXPECT_THAT(events, ElementsAre("FixedUpdate", "Update", "LateUpdate", "end of frame"));
    events.clear();
    Step();
    // The three waits left over resume now. "end of frame" is missing because that routine
    // finished in the frame before.
    EXPECT_THAT(events, ElementsAre("FixedUpdate", "fixed wait", "Update", "next frame", "until", "LateUpdate"));
}

TEST_F(RoutineTest, FixedWaitResumesAfterEveryPhysicsStepOfAFrame) {
    Log events;
    Ref<Runner> runner = MakeRunner();
    // The lambda coroutines in these tests capture nothing and take what they need as parameters.
    // Parameters are copied into the coroutine frame, while captures stay in the lambda object,
    // which would then have to outlive the routine.
    auto loop = [](Log* out) -> Routine {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            out->push_back(Stamp("step"));
        }
    };
    runner->StartRoutine(loop(&events));
    clock().QueueDeltas({0.05});  // two and a half physics steps
    Step();
    // The loop waits again between the two steps, so the second one finds it waiting and resumes
    // it in the same frame. The half step left over resumes nothing.
    EXPECT_THAT(events, ElementsAre("step@1", "step@1"));
}

TEST_F(RoutineTest, WaitUntilIsPolledOncePerFrameFromTheNextFrame) {
    Ref<Runner> runner = MakeRunner();
    int polls = 0;
    int64_t resumed = 0;
    // The condition counts its own calls and turns true on the third. With one poll per frame from
    // frame 1 on, that is frame 3, and the later steps must not poll it again.
    runner->StartRoutine(ResumeAfter(engine::WaitUntil([&polls] { return ++polls >= 3; }), &resumed));
    EXPECT_EQ(polls, 0);
    Step(5);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(resumed, 3);

    int64_t whileResumed = 0;
    bool hold = true;
    runner->StartRoutine(ResumeAfter(engine::WaitWhile([&hold] { return hold; }), &whileResumed));
    Step(2);
    hold = false;
    Step();
    // This wait began on frame 5. Frames 6 and 7 still find hold set, and the poll on frame 8 is
    // the first to see it cleared.
    EXPECT_EQ(whileResumed, 8);
}

// ---- Running and stopping ---------------------------------------------------------------------------------------

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    Log events;
    Ref<Runner> runner = MakeRunner();
    RoutineHandle handle = runner->StartRoutine(TwoFrames(&events, "r"));
    EXPECT_THAT(events, ElementsAre("r begin@0"));
    EXPECT_TRUE(handle);
    EXPECT_TRUE(Scheduler().IsRunning(handle));
    Step(2);
    EXPECT_THAT(events, ElementsAre("r begin@0", "r end@2"));
    EXPECT_FALSE(Scheduler().IsRunning(handle));

    // One with no wait is over before StartRoutine returns.
    RoutineHandle done = runner->StartRoutine(Immediate(&events));
    EXPECT_EQ(events.back(), "immediate@2");
    EXPECT_FALSE(Scheduler().IsRunning(done));
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    Ref<Runner> runner = MakeRunner("Runner", parent);
    RoutineHandle ticker = runner->StartRoutine(runner->Ticker());
    Step(2);
    // One tick from the start itself and one for each of the two frames.
    EXPECT_EQ(runner->ticks, 3);

    runner->SetEnabled(false);
    Step(2);
    // A disabled component's routines go on, so two more frames add two ticks.
    EXPECT_EQ(runner->ticks, 5);
    EXPECT_TRUE(Scheduler().IsRunning(ticker));

    parent->SetActive(false);  // the parent's deactivation reaches the child
    // Checked without a Step in between: deactivation stops routines during the call, unlike
    // Destroy, which waits for the end of the frame.
    EXPECT_FALSE(Scheduler().IsRunning(ticker));
    parent->SetActive(true);
    runner->SetEnabled(true);
    Step(2);
    EXPECT_EQ(runner->ticks, 5);  // not restarted

    Log events;
    RoutineHandle second = runner->StartRoutine(Say(engine::NextFrame(), &events, "never"));
    auto guarded = [](Log* out) -> Routine {
        // The note is a local of the suspended routine, so its text appears in the log only if
        // stopping really destroys the coroutine frame. Simply forgetting the routine would leave
        // the log empty.
        EndNote note{out, "frame destroyed"};
        co_await engine::WaitForSeconds(100);
    };
    runner->StartRoutine(guarded(&events));
    runner->sceneObject().SetActive(false);
    EXPECT_FALSE(Scheduler().IsRunning(second));
    Step();
    EXPECT_THAT(events, ElementsAre("frame destroyed"));
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    ExpectErrors();
    Ref<Runner> runner = MakeRunner("Sleeper");
    runner->sceneObject().SetActive(false);
    Log events;
    RoutineHandle handle = runner->StartRoutine(TwoFrames(&events, "r"));
    // A refused start gives an empty handle. The body has not run at all, or its "begin" line,
    // written before the first wait, would be in the log. The error message contains the object's
    // name.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Sleeper"), 1u);
}

TEST_F(RoutineTest, DestroyStopsRoutinesAtTheEndOfTheFrame) {
    auto ticking = [](Log* out, std::string name) -> Routine {
        for (;;) {
            out->push_back(Stamp(name));
            co_await engine::NextFrame();
        }
    };
    Log events;
    Ref<Runner> runner = MakeRunner();
    runner->StartRoutine(ticking(&events, "object"));
    Ref<Runner> other = MakeRunner("Other");
    other->StartRoutine(ticking(&events, "component"));
    Step();
    // One call destroys the whole object, the other only a component whose object stays. Both
    // kinds of routine still tick on frame 2 and are gone once that step ends.
    engine::Destroy(&runner->sceneObject());
    engine::Destroy(other);  // the component alone
    Step();                  // both live through this frame
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
    Step(3);
    EXPECT_THAT(events, ElementsAre("object@0", "component@0", "object@1", "component@1", "object@2", "component@2"));
}

TEST_F(RoutineTest, StopByHandleAndStaleHandles) {
    Log events;
    Ref<Runner> runner = MakeRunner();
    RoutineHandle a = runner->StartRoutine(TwoFrames(&events, "a"));
    RoutineHandle b = runner->StartRoutine(TwoFrames(&events, "b"));
    Step();
    // a is stopped after frame 1, while it is at its second wait, so its end line never appears
    // although b's does.
    runner->StopRoutine(a);
    EXPECT_FALSE(Scheduler().IsRunning(a));
    EXPECT_TRUE(Scheduler().IsRunning(b));
    Step();
    EXPECT_THAT(events, ElementsAre("a begin@0", "b begin@0", "b end@2"));

    // Stopping what has ended does nothing, even once its slot serves another routine.
    runner->StopRoutine(a);
    runner->StopRoutine(b);
    RoutineHandle c = runner->StartRoutine(TwoFrames(&events, "c"));
    // The new routine takes over a slot that a or b used. An index alone therefore cannot identify
    // a routine, and the old handles must not match c even when their index is the same.
    EXPECT_TRUE(c.index == a.index || c.index == b.index);
    runner->StopRoutine(a);
    runner->StopRoutine(b);
    // An empty handle is accepted and stops nothing.
    runner->StopRoutine(RoutineHandle{});
    EXPECT_TRUE(Scheduler().IsRunning(c));

    // A handle from another behaviour is not this one's to stop.
    Ref<Runner> stranger = MakeRunner("Stranger");
    stranger->StopRoutine(c);
    EXPECT_TRUE(Scheduler().IsRunning(c));

    runner->StartRoutine(TwoFrames(&events, "d"));
    // Stops both routines still alive on this behaviour, c and d.
    runner->StopAllRoutines();
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsOnlyToItsNextWait) {
    Log events;
    Ref<Runner> runner = MakeRunner();
    // Holds the handle where the body can reach it. The handle exists only once StartRoutine
    // returns, after the body has begun, so the body gets the shared holder first and the holder
    // is filled in afterwards.
    struct Self {
        RoutineHandle handle;
    };
    auto self = std::make_shared<Self>();
    auto body = [](Ref<Runner> owner, std::shared_ptr<Self> me, Log* out) -> Routine {
        // This wait is needed: before it the body runs inside StartRoutine, when me->handle is
        // still empty and stopping it would do nothing.
        co_await engine::NextFrame();
        out->push_back("stopping");
        // The routine is executing, so its coroutine frame cannot be destroyed here; it runs on
        // until it next suspends and is not resumed after that.
        owner->StopRoutine(me->handle);
        out->push_back("still here until the next wait");
        co_await engine::NextFrame();
        out->push_back("never");
    };
    self->handle = runner->StartRoutine(body(runner, self, &events));
    Step(3);
    EXPECT_THAT(events, ElementsAre("stopping", "still here until the next wait"));
    EXPECT_FALSE(Scheduler().IsRunning(self->handle));

    // Deactivating its own object from inside works the same way.
    auto sleeper = [](Ref<Runner> owner, Log* out) -> Routine {
        co_await engine::NextFrame();
        // Deactivation would stop this routine at once if it were suspended; as it is running, it
        // too gets as far as its next wait.
        owner->sceneObject().SetActive(false);
        out->push_back("deactivated");
        co_await engine::NextFrame();
        out->push_back("never");
    };
    events.clear();
    runner->StartRoutine(sleeper(runner, &events));
    Step(3);
    EXPECT_THAT(events, ElementsAre("deactivated"));
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

// A wait condition is user code: whatever it does to the scheduler, its own routine or its object, the poll stays
// sound. The captured text is read after the action, so a condition destroyed under its own call shows (sanitizer).
TEST_F(RoutineTest, ConditionThatChangesTheSchedulerUnderItsOwnPoll) {
    ExpectErrors();
    struct Case {
        const char* name;
        bool throws;
        // Receives the runner and the handle of the very routine whose condition is being polled.
        std::function<void(Ref<Runner>, RoutineHandle)> action;
        bool resumes;  // the condition answers true after its action, and its routine is still there to resume
    };
    // Adds 64 routines while the scheduler is in the middle of a poll, so whatever the poll holds
    // on to has to remain valid as the set of routines grows.
    auto startMany = [](Ref<Runner> runner, RoutineHandle) {
        for (int i = 0; i < 64; ++i) runner->StartRoutine(runner->Ticker());
    };
    const Case cases[] = {
        {"starts 64 routines", false, startMany, true},
        {"stops its own routine", false, [](Ref<Runner> r, RoutineHandle self) { r->StopRoutine(self); }, false},
        {"deactivates its object", false, [](Ref<Runner> r, RoutineHandle) { r->sceneObject().SetActive(false); },
         false},
        {"starts 64 routines, then throws", true, startMany, false},
        {"stops its own routine, then throws", true, [](Ref<Runner> r, RoutineHandle self) { r->StopRoutine(self); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine();
        log.Clear();
        Ref<Runner> runner = MakeRunner("Poller");
        // Shared storage for the routine's own handle, filled in after the start. The condition is
        // not polled before the first Step, so it finds the handle set.
        auto self = std::make_shared<RoutineHandle>();
        std::string seen;
        int64_t resumed = 0;
        // Forty characters exceed the small-string buffers of the common standard libraries, so
        // the text lives in its own heap block. If the action had destroyed the condition, copying
        // the text would read freed memory.
        auto condition = [&c, runner, self, &seen, text = std::string(40, 'x')]() -> bool {
            c.action(runner, *self);
            seen = text;
            if (c.throws) throw std::runtime_error("bad condition");
            return true;
        };
        *self = runner->StartRoutine(ResumeAfter(engine::WaitUntil(condition), &resumed));
        Step(3);
        EXPECT_EQ(seen, std::string(40, 'x'));
        // Holds in all five cases for different reasons: the routine resumed and finished, was
        // stopped, or was ended by the exception.
        EXPECT_FALSE(Scheduler().IsRunning(*self));
        EXPECT_EQ(resumed != 0, c.resumes);
        // An exception is logged even when the condition stopped its own routine just before
        // throwing.
        EXPECT_EQ(log.Count(engine::LogType::Exception, "bad condition"), c.throws ? 1u : 0u);
        if (c.throws) {
            EXPECT_EQ(log.entries().back().context, "Poller");
        }
    }
}

// Destroying a routine's frame runs the destructors of its locals, which may start and stop routines.
TEST_F(RoutineTest, FrameDestructorThatStartsRoutinesWhenItsRoutineIsStopped) {
    Ref<Runner> runner = MakeRunner();
    struct StartsOnDestruction {
        Ref<Runner> runner;
        ~StartsOnDestruction() {
            // Starts nothing when the runner is gone or its object is inactive, so the destructor
            // can also run while the object is being taken down.
            if (!runner || !runner->sceneObject().activeInHierarchy()) return;
            for (int i = 0; i < 64; ++i) runner->StartRoutine(runner->Ticker());
        }
    };
    auto body = [](Ref<Runner> owner) -> Routine {
        // A local of the routine, so its destructor runs when the suspended coroutine frame is
        // destroyed, which happens inside StopRoutine.
        StartsOnDestruction guard{owner};
        co_await engine::WaitUntil([] { return false; });
    };
    RoutineHandle handle = runner->StartRoutine(body(runner));
    // Starts at -1 because the expected result is frame 0, which could not be told apart from a
    // variable that was never written.
    int64_t waiterResumed = -1;
    RoutineHandle waiter = runner->StartRoutine(ResumeAfter(engine::WaitForRoutine(handle), &waiterResumed));
    // This one call ends the routine, destroys its locals, which start 64 new routines, and
    // resumes the waiter.
    runner->StopRoutine(handle);
    EXPECT_FALSE(Scheduler().IsRunning(handle));
    EXPECT_FALSE(Scheduler().IsRunning(waiter));
    EXPECT_EQ(waiterResumed, 0);  // resumed inside the stop, in frame 0
    EXPECT_EQ(Scheduler().RunningCount(), 64u);
    Step();
    // Each of the 64 new routines ticks once as it starts and once in this step: 64 * 2 = 128.
    EXPECT_EQ(runner->ticks, 128);
}

// ---- Routines waiting for routines ------------------------------------------------------------------------------

TEST_F(RoutineTest, NestedRoutineRunsInlineAndTheOuterResumesWhenItEnds) {
    Log events;
    Ref<Runner> runner = MakeRunner();
    auto outer = [](Log* out) -> Routine {
        out->push_back(Stamp("outer begin"));
        // Waiting on a Routine directly starts it at once as a nested routine, so "inner begin"
        // carries the same frame number as "outer begin".
        co_await TwoFrames(out, "inner");
        out->push_back(Stamp("outer after inner"));
        co_await Immediate(out);  // over at once: no frame lost
        out->push_back(Stamp("outer after immediate"));
        co_await engine::NextFrame();
        out->push_back(Stamp("outer end"));
    };
    RoutineHandle handle = runner->StartRoutine(outer(&events));
    EXPECT_THAT(events, ElementsAre("outer begin@0", "inner begin@0"));
    // Frame 2 ends the inner routine and carries the outer one on through Immediate to its own
    // wait, all within that frame; frame 3 finishes it.
    Step(4);
    EXPECT_THAT(events, ElementsAre("outer begin@0", "inner begin@0", "inner end@2", "outer after inner@2",
                                    "immediate@2", "outer after immediate@2", "outer end@3"));
    EXPECT_FALSE(Scheduler().IsRunning(handle));
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
    Log events;
    Ref<Runner> runner = MakeRunner();
    auto outer = [](Log* out) -> Routine {
        co_await TwoFrames(out, "inner");
        out->push_back("outer after");
    };
    RoutineHandle handle = runner->StartRoutine(outer(&events));
    // The nested routine counts as a running routine of its own next to the outer one.
    EXPECT_EQ(Scheduler().RunningCount(), 2u);
    Step();
    runner->StopRoutine(handle);
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
    Step(3);
    // Left alone, the inner routine would have logged its end on frame 2, so it was really stopped
    // and not just detached from the outer one.
    EXPECT_THAT(events, ElementsAre("inner begin@0"));
}

TEST_F(RoutineTest, WaitForRoutineResumesWhenTheOtherEnds) {
    Log events;
    Ref<Runner> worker = MakeRunner("Worker");
    Ref<Runner> watcher = MakeRunner("Watcher");
    RoutineHandle work = worker->StartRoutine(TwoFrames(&events, "work"));
    // Takes the handle by value and only observes the other routine, which here belongs to a
    // different behaviour.
    auto watch = [](RoutineHandle h, Log* out) -> Routine {
        co_await engine::WaitForRoutine(h);
        out->push_back(Stamp("watcher"));
    };
    watcher->StartRoutine(watch(work, &events));
    Step(3);
    // The watcher goes on in the very frame in which the work ends, not one frame later.
    EXPECT_THAT(events, ElementsAre("work begin@0", "work end@2", "watcher@2"));

    // An ended routine is waited for not at all; a stopped one ends the wait too.
    events.clear();
    watcher->StartRoutine(watch(work, &events));
    // Logged without a Step: the routine waited for is already over, so the body runs straight
    // past its wait inside StartRoutine.
    EXPECT_THAT(events, ElementsAre("watcher@3"));
    RoutineHandle endless = worker->StartRoutine(worker->Ticker());
    watcher->StartRoutine(watch(endless, &events));
    Step();
    worker->StopRoutine(endless);
    // No Step follows the stop either, so StopRoutine itself resumed the watcher, still on frame
    // 4.
    EXPECT_THAT(events, ElementsAre("watcher@3", "watcher@4"));
}

// ---- Failures ---------------------------------------------------------------------------------------------------

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLoggedWithTheObjectsName) {
    ExpectErrors();
    Log events;
    Ref<Runner> runner = MakeRunner("Thrower");
    runner->StartRoutine(runner->Ticker());
    RoutineHandle bad = runner->StartRoutine(Throws(engine::NextFrame(), &events));
    // The body throws while StartRoutine is running it. The exception goes to the log and does not
    // reach this caller, which still gets a handle.
    RoutineHandle badAtOnce = runner->StartRoutine(ThrowsAtOnce());
    Step(3);

    EXPECT_FALSE(Scheduler().IsRunning(bad));
    EXPECT_FALSE(Scheduler().IsRunning(badAtOnce));
    // One tick at the start and three from the steps; neither failure disturbs it.
    EXPECT_EQ(runner->ticks, 4);  // the other routine of the same behaviour goes on
    ASSERT_EQ(log.Count(engine::LogType::Exception), 2u);
    for (const engine::LogEntry& e : log.entries()) {
        // The kind is logged as the type name without its namespace.
        EXPECT_EQ(e.exceptionKind, "runtime_error");
        EXPECT_EQ(e.message, "boom");
        EXPECT_EQ(e.context, "Thrower");
    }
}

TEST_F(RoutineTest, ExceptionInANestedRoutineEndsItAndTheOuterGoesOn) {
    ExpectErrors();
    Log events;
    Ref<Runner> runner = MakeRunner("Nest");
    auto outer = [](Log* out) -> Routine {
        co_await Throws(engine::NextFrame(), out);
        out->push_back(Stamp("outer after"));
    };
    runner->StartRoutine(outer(&events));
    Step(2);
    // The exception does not pass through co_await into the outer routine, which goes on in the
    // same frame as if the nested one had ended normally.
    EXPECT_THAT(events, ElementsAre("before", "outer after@1"));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "boom"), 1u);
}

TEST_F(RoutineTest, ConditionThatThrowsEndsItsRoutine) {
    ExpectErrors();
    Ref<Runner> runner = MakeRunner("Poller");
    int64_t resumed = 0;
    RoutineHandle handle = runner->StartRoutine(
        ResumeAfter(engine::WaitUntil([]() -> bool { throw std::logic_error("bad condition"); }), &resumed));
    // The first poll, on frame 1, throws and ends the routine. The two later frames show that the
    // condition is not polled again, since only one exception is logged.
    Step(3);
    EXPECT_FALSE(Scheduler().IsRunning(handle));
    // The code behind the wait never ran: a condition that throws does not count as one that came
    // true.
    EXPECT_EQ(resumed, 0);
    ASSERT_EQ(log.Count(engine::LogType::Exception), 1u);
    EXPECT_EQ(log.entries()[0].exceptionKind, "logic_error");
    EXPECT_EQ(log.entries()[0].context, "Poller");
}

}  // namespace
