/*
 * Checks when delayed callbacks run, how they are cancelled and what happens when they fail. Each
 * test posts work on the shared DelayManager, advances the engine with Step, and reads flags,
 * counters or the journal that the callbacks wrote. A table-driven test covers the frame in which
 * each kind of call fires at several time scales; the other tests cover handles, routines, WaitAll
 * and the late-frame queue. Many callbacks capture locals by reference, so they must have run or
 * been dropped before those locals go away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/delays/DelayManager.h"
#include "platform/core/Engine.h"
#include "platform/routines/RoutineScheduler.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Writes what happened in which frame, so a test can read the order of the frame's phases.
std::vector<std::string> journal;

// The frame number is part of each entry, so a comparison checks both the order and the frame.
void Note(const std::string& what) {
    journal.push_back(what + " " + std::to_string(Time::frameCount()));
}

class DelayProbe : public Behaviour {
    ENGINE_TYPE(DelayProbe, Behaviour)

public:
    std::function<void()> onUpdate;
    int hits = 0;

protected:
    void Update() override {
        Note("Update");
        // The callback is moved out before it is called, so it runs once, and a new one assigned
        // from inside it would be kept for the next frame.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Counts once before its first wait, so the counter reads 1 right after the start and one more
// after each frame. The counter must outlive the routine.
engine::Routine CountEveryFrame(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

class DelayManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is shared by all tests in this program, so entries of an earlier test have
        // to go first.
        journal.clear();
        delays = DelayManager::Instance();
    }
    bool IsRunning(engine::RoutineHandle handle) { return Engine().routines().IsRunning(handle); }

    Ref<DelayManager> delays;
};

// --- The frame of each call -------------------------------------------------------------------------------------

enum class Operation { OneFrame, EndOfFrame, Time, TimeUnscaled, NFrames, WaitInstruction };

// One row of the table: which call to make, at which time scale, and the frame in which its
// callback is expected.
struct FrameCase {
    const char* name;
    Operation operation;
    float timeScale;
    float amount;  // seconds, or the frame count
    // The frame in which the callback runs: 0 inside the call, -1 not within the frames stepped.
    int expectedFrame;
};

class DelayFrameTest : public DelayManagerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DelayFrameTest, CallbackRunsInItsFrame) {
    const FrameCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    // Doubles as the marker for not run yet, which the loop below uses to stop stepping.
    int ranInFrame = -1;
    bool inCall = true;
    // While the delayed call itself is still on the stack the result is 0, which tells a callback
    // run on the spot from one run in a later frame.
    auto callback = [&] { ranInFrame = inCall ? 0 : static_cast<int>(Time::frameCount()); };
    switch (c.operation) {
        case Operation::OneFrame:
            delays->ExecuteInOneFrame(callback);
            break;
        case Operation::EndOfFrame:
            delays->ExecuteInEndOnFrame(callback);
            break;
        case Operation::Time:
            delays->ExecuteInTime(c.amount, callback);
            break;
        case Operation::TimeUnscaled:
            delays->ExecuteInTimeUnscaled(c.amount, callback);
            break;
        case Operation::NFrames:
            delays->ExecuteInNFrames(static_cast<int>(c.amount), callback);
            break;
        case Operation::WaitInstruction:
            delays->ExecuteRoutine(engine::WaitForSeconds(c.amount), callback);
            break;
    }
    inCall = false;
    // Stops at the first frame in which the callback ran. The limit of 120 frames, 2 s of real
    // time, ends the cases at scale 0 whose scaled wait never finishes.
    for (int frame = 1; frame <= 120 && ranInFrame < 0; ++frame) Step();
    EXPECT_EQ(ranInFrame, c.expectedFrame);
}

// A NaN duration is expected to behave like zero: the callback runs in the next frame.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// 1/60 s frames: 0.1 s is 6 frames of real time, 12 at scale 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, DelayFrameTest,
    ::testing::Values(
        FrameCase{"OneFrame", Operation::OneFrame, 1, 0, 1},
        FrameCase{"OneFrameAtScale0", Operation::OneFrame, 0, 0, 1},
        FrameCase{"EndOfFrame", Operation::EndOfFrame, 1, 0, 1},
        FrameCase{"EndOfFrameAtScale0", Operation::EndOfFrame, 0, 0, 1}, FrameCase{"Time", Operation::Time, 1, 0.1f, 6},
        FrameCase{"TimeAtHalfScale", Operation::Time, 0.5f, 0.1f, 12},
        FrameCase{"TimeAtScale0", Operation::Time, 0, 0.1f, -1}, FrameCase{"TimeZero", Operation::Time, 1, 0, 1},
        FrameCase{"TimeZeroAtScale0", Operation::Time, 0, 0, 1}, FrameCase{"TimeNegative", Operation::Time, 1, -2, 1},
        FrameCase{"TimeNaN", Operation::Time, 1, kNaN, 1},
        FrameCase{"TimeUnscaled", Operation::TimeUnscaled, 1, 0.1f, 6},
        FrameCase{"TimeUnscaledAtHalfScale", Operation::TimeUnscaled, 0.5f, 0.1f, 6},
        FrameCase{"TimeUnscaledAtScale0", Operation::TimeUnscaled, 0, 0.1f, 6},
        FrameCase{"TimeUnscaledZero", Operation::TimeUnscaled, 1, 0, 1},
        FrameCase{"TimeUnscaledNegative", Operation::TimeUnscaled, 0, -1, 1},
        FrameCase{"NFrames2", Operation::NFrames, 1, 2, 2}, FrameCase{"NFrames1", Operation::NFrames, 1, 1, 1},
        FrameCase{"NFrames2AtScale0", Operation::NFrames, 0, 2, 2}, FrameCase{"NFrames0", Operation::NFrames, 1, 0, 0},
        FrameCase{"NFramesMinus3", Operation::NFrames, 1, -3, 0},
        FrameCase{"WaitForSeconds", Operation::WaitInstruction, 1, 0.1f, 6},
        FrameCase{"WaitForSecondsAtScale0", Operation::WaitInstruction, 0, 0.1f, -1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DelayManagerTest, ScaledWaitResumesWhenTheScaleRises) {
    Time::SetTimeScale(0);
    bool ran = false;
    delays->ExecuteInTime(1, [&] { ran = true; });
    // At scale 0 these 300 frames add nothing to the wait, so the full second is still due
    // afterwards: 59 frames are not enough and the 60th completes it.
    Step(300);
    EXPECT_FALSE(ran);
    Time::SetTimeScale(1);
    Step(59);
    EXPECT_FALSE(ran);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(DelayManagerTest, CallbacksRunAtTheirPhaseOfTheFrame) {
    SceneObject::Create("Probe")->AddComponent<DelayProbe>();
    delays->ExecuteInOneFrame([] { Note("one"); });
    delays->ExecuteInEndOnFrame([] { Note("end"); });
    delays->ExecuteBeforeLateUpdate([] { Note("queue"); });
    Step();
    // The manager's late pass and the probe's LateUpdate both belong to the late phase; their order between them is
    // the scene's.
    ASSERT_EQ(journal.size(), 5u);
    // Five entries are expected: Update, the one-frame callback, the queue entry and LateUpdate in
    // either order, and the end-of-frame callback. Only the fixed positions are compared.
    EXPECT_EQ(journal[0], "Update 1");
    EXPECT_EQ(journal[1], "one 1");
    EXPECT_EQ(journal[4], "end 1");
}

TEST_F(DelayManagerTest, CallsMadeDuringUpdateWaitFromThatFrame) {
    DelayProbe* probe = SceneObject::Create("Probe")->AddComponent<DelayProbe>();
    Ref<DelayManager> manager = delays;
    // The calls are posted in an order that differs from the expected one, so the result depends
    // on their phases and not on the posting order. Posted in frame 1, the queue and end-of-frame
    // callbacks still run in frame 1, the one-frame callback in frame 2 and the two-frame callback
    // in frame 3.
    probe->onUpdate = [manager] {
        manager->ExecuteInEndOnFrame([] { Note("end"); });
        manager->ExecuteInOneFrame([] { Note("one"); });
        manager->ExecuteInNFrames(2, [] { Note("two"); });
        manager->ExecuteBeforeLateUpdate([] { Note("queue"); });
    };
    Step(3);
    std::vector<std::string> calls;
    // Searching backwards from position 0 can only match at the start, so this drops the probe's
    // own entries by prefix.
    for (const std::string& entry : journal)
        if (entry.rfind("Update", 0) != 0 && entry.rfind("LateUpdate", 0) != 0) calls.push_back(entry);
    EXPECT_EQ(calls, (std::vector<std::string>{"queue 1", "end 1", "one 2", "two 3"}));
}

TEST_F(DelayManagerTest, NonPositiveFrameCountRunsBeforeReturning) {
    // With zero or a negative count there is nothing to wait for; the callback runs inside the
    // call and the returned handle is already finished.
    for (int count : {0, -3}) {
        bool ran = false;
        engine::RoutineHandle handle = delays->ExecuteInNFrames(count, [&] { ran = true; });
        EXPECT_TRUE(ran) << count;
        EXPECT_FALSE(IsRunning(handle)) << count;
    }
}

TEST_F(DelayManagerTest, EmptyCallbacksOnlyWait) {
    engine::RoutineHandle one = delays->ExecuteInOneFrame({});
    engine::RoutineHandle time = delays->ExecuteInTime(0.05f, nullptr);
    delays->ExecuteInNFrames(0, {});
    delays->ExecuteBeforeLateUpdate({});
    delays->WaitAll({one, time}, {});
    EXPECT_TRUE(IsRunning(one));
    // Three frames cover the longer wait, as 0.05 s is 3 frames of 1/60 s. The routines must end
    // on time even with nothing to call.
    Step(3);
    EXPECT_FALSE(IsRunning(one));
    EXPECT_FALSE(IsRunning(time));
}

// --- Cancellation -----------------------------------------------------------------------------------------------

TEST_F(DelayManagerTest, StopBeforeTheEndCancelsTheCallback) {
    int runs = 0;
    std::vector<engine::RoutineHandle> handles{
        delays->ExecuteInOneFrame([&] { ++runs; }),   delays->ExecuteInEndOnFrame([&] { ++runs; }),
        delays->ExecuteInTime(0.1f, [&] { ++runs; }), delays->ExecuteInTimeUnscaled(0.1f, [&] { ++runs; }),
        delays->ExecuteInNFrames(3, [&] { ++runs; }),
    };
    for (engine::RoutineHandle handle : handles) {
        EXPECT_TRUE(IsRunning(handle));
        delays->StopExecuter(handle);
        EXPECT_FALSE(IsRunning(handle));
    }
    // Well past the longest wait of 0.1 s, or 6 frames, so a callback that survived its stop would
    // show up.
    Step(30);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayManagerTest, StopMidWayThroughFrameCountCancels) {
    bool ran = false;
    engine::RoutineHandle handle = delays->ExecuteInNFrames(5, [&] { ran = true; });
    // Four of the five frames have passed, so the stop comes one frame before the callback is due.
    Step(4);
    delays->StopExecuter(handle);
    Step(5);
    EXPECT_FALSE(ran);
}

TEST_F(DelayManagerTest, StopAfterTheEndOrWithNoHandleDoesNothing) {
    int runs = 0;
    engine::RoutineHandle done = delays->ExecuteInOneFrame([&] { ++runs; });
    engine::RoutineHandle pending = delays->ExecuteInNFrames(3, [&] { ++runs; });
    Step();
    delays->StopExecuter(done);
    // Repeating the stop with a finished handle must not hit the call that is still pending.
    delays->StopExecuter(done);
    delays->StopExecuter(engine::RoutineHandle{});
    delays->StopExecuter(delays->ExecuteInNFrames(0, [&] { ++runs; }));
    Step(3);
    // The later call is not hit by stopping the earlier one, even if its slot was recycled.
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(IsRunning(pending));
}

TEST_F(DelayManagerTest, HandleOfAnotherOwnerIsNotStopped) {
    int frames = 0;
    DelayProbe* other = SceneObject::Create("Other")->AddComponent<DelayProbe>();
    engine::RoutineHandle foreign = other->StartRoutine(CountEveryFrame(&frames));
    // The manager is asked to stop a routine started by another component. The count still reaches
    // 3, one at the start and one for each of two frames, so the routine kept running.
    delays->StopExecuter(foreign);
    Step(2);
    EXPECT_EQ(frames, 3);
}

TEST_F(DelayManagerTest, StoppingTheRunningCallFromItsOwnCallbackIsHarmless) {
    engine::RoutineHandle handle;
    Ref<DelayManager> manager = delays;
    int runs = 0;
    // The handle is captured by reference because it is assigned only after the call returns; by
    // the time the callback runs, it holds this very routine.
    handle = delays->ExecuteInOneFrame([&, manager] {
        ++runs;
        manager->StopExecuter(handle);
    });
    // The second frame would reveal a repeated run.
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IsRunning(handle));
}

// --- Routines ---------------------------------------------------------------------------------------------------

TEST_F(DelayManagerTest, ExecuteRoutineRunsToTheFirstWaitAndCanBeStopped) {
    int frames = 0;
    engine::RoutineHandle handle = delays->ExecuteRoutine(CountEveryFrame(&frames));
    // The routine runs up to its first wait inside the call, so one count exists before any frame
    // has passed.
    EXPECT_EQ(frames, 1);
    Step(2);
    EXPECT_EQ(frames, 3);
    delays->StopExecuter(handle);
    Step(2);
    EXPECT_EQ(frames, 3);
    // An empty routine starts nothing, and the handle returned for it tests false.
    EXPECT_FALSE(delays->ExecuteRoutine(engine::Routine{}));
}

TEST_F(DelayManagerTest, CustomRoutineWaitsForItsCondition) {
    int readyAt = 3;
    int ranInFrame = -1;
    delays->ExecuteCustomRoutine([&] { return Time::frameCount() >= readyAt; },
                                 [&] { ranInFrame = static_cast<int>(Time::frameCount()); });
    int emptyConditionFrame = -1;
    // An empty condition counts as met, yet the callback still waits for frame 1 and does not run
    // inside the call.
    delays->ExecuteCustomRoutine({}, [&] { emptyConditionFrame = static_cast<int>(Time::frameCount()); });
    Step(5);
    EXPECT_EQ(ranInFrame, 3);
    EXPECT_EQ(emptyConditionFrame, 1);
}

TEST_F(DelayManagerTest, CustomRoutineConditionMayPostDelayedCalls) {
    struct State {
        Ref<DelayManager> delays;
        int calls = 0;
        int polls = 0;
    } state{delays};
    // One pointer: the condition is small enough to live inside the routine's record, which the calls move.
    delays->ExecuteCustomRoutine(
        [s = &state] {
            // The first poll posts 64 further calls while the condition is executing, so the
            // scheduler has to take on new routines in the middle of running this one.
            if (s->polls == 0)
                for (int i = 0; i < 64; ++i) s->delays->ExecuteInOneFrame([s] { ++s->calls; });
            return ++s->polls == 2;
        },
        [s = &state] { s->calls += 1000; });
    Step(3);
    EXPECT_EQ(state.polls, 2);
    // The 64 posted calls add 1 each and the completion callback adds 1000, so 1064 shows that
    // each ran exactly once. The poll count of 2 shows that polling ended once the condition held.
    EXPECT_EQ(state.calls, 1064);
}

TEST_F(DelayManagerTest, WaitAllWaitsForEveryRoutineInTurn) {
    int ranInFrame = -1;
    engine::RoutineHandle slow = delays->ExecuteInNFrames(5, {});
    engine::RoutineHandle fast = delays->ExecuteInOneFrame({});
    // The slow routine comes first and the fast one has long ended when its turn comes, so the
    // total wait is 5 frames and not 5 plus 1. The empty handle adds no wait.
    delays->WaitAll({slow, fast, engine::RoutineHandle{}}, [&] { ranInFrame = static_cast<int>(Time::frameCount()); });
    Step(4);
    EXPECT_EQ(ranInFrame, -1);
    Step();
    EXPECT_EQ(ranInFrame, 5);
}

TEST_F(DelayManagerTest, WaitAllCountsAStoppedRoutineAsFinished) {
    bool ran = false;
    engine::RoutineHandle never = delays->ExecuteInTime(100, {});
    delays->WaitAll({never}, [&] { ran = true; });
    Step();
    EXPECT_FALSE(ran);
    delays->StopExecuter(never);
    // No frame passes between the stop and this check: stopping the awaited routine runs the
    // waiting callback inside StopExecuter.
    EXPECT_TRUE(ran);
}

TEST_F(DelayManagerTest, WaitAllOverEndedRoutinesCallsBackInsideTheCall) {
    bool ran = false;
    engine::RoutineHandle ended = delays->ExecuteInNFrames(0, {});
    delays->WaitAll({ended, engine::RoutineHandle{}}, [&] { ran = true; });
    EXPECT_TRUE(ran);
    bool emptyRan = false;
    // An empty list has nothing to wait for and is handled like a list of ended routines.
    delays->WaitAll({}, [&] { emptyRan = true; });
    EXPECT_TRUE(emptyRan);
}

// --- The late-frame queue ---------------------------------------------------------------------------------------

TEST_F(DelayManagerTest, QueuedEntriesRunInThatFramesPassInOrder) {
    std::vector<int> order;
    delays->ExecuteBeforeLateUpdate([&] { order.push_back(1); });
    // An empty entry between two real ones must neither fail nor hold up the entry behind it.
    delays->ExecuteBeforeLateUpdate({});
    delays->ExecuteBeforeLateUpdate([&] { order.push_back(2); });
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // A second pass shows that the queue was emptied and the entries are not run again.
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DelayManagerTest, EntryQueuedDuringThePassRunsInTheNextPass) {
    std::vector<std::string> runs;
    Ref<DelayManager> manager = delays;
    delays->ExecuteBeforeLateUpdate([&, manager] {
        runs.push_back("first " + std::to_string(Time::frameCount()));
        // An entry added during a pass waits for the next one, so each nesting level runs one
        // frame later: first in frame 1, added in frame 2, again in frame 3. Otherwise a callback
        // that requeues itself would keep one pass going without end.
        manager->ExecuteBeforeLateUpdate([&, manager] {
            runs.push_back("added " + std::to_string(Time::frameCount()));
            manager->ExecuteBeforeLateUpdate([&] { runs.push_back("again " + std::to_string(Time::frameCount())); });
        });
    });
    delays->ExecuteBeforeLateUpdate([&] { runs.push_back("second " + std::to_string(Time::frameCount())); });
    Step(4);
    EXPECT_EQ(runs, (std::vector<std::string>{"first 1", "second 1", "added 2", "again 3"}));
}

TEST_F(DelayManagerTest, FailingEntryIsLoggedAndTheOthersRunOnce) {
    ExpectErrors();
    int runs = 0;
    // The failing entry is queued first, so the counter below shows that the pass continues after
    // it.
    delays->ExecuteBeforeLateUpdate([] { throw std::runtime_error("queued failure"); });
    delays->ExecuteBeforeLateUpdate([&] { ++runs; });
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "queued failure"), 1u);
}

// --- Failures ---------------------------------------------------------------------------------------------------

TEST_F(DelayManagerTest, FailingCallbackEndsOnlyItsRoutine) {
    ExpectErrors();
    int runs = 0;
    delays->ExecuteInOneFrame([] { throw std::runtime_error("delayed failure"); });
    // This one throws inside the call itself. The exception is logged and does not reach the
    // caller, so the test goes on to the next line.
    delays->ExecuteInNFrames(0, [] { throw std::runtime_error("immediate failure"); });
    delays->ExecuteInOneFrame([&] { ++runs; });
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "delayed failure"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "immediate failure"), 1u);
}

TEST_F(DelayManagerTest, CallbackOutlivingItsCallerRunsAndTouchingItIsLogged) {
    ExpectErrors();
    Ref<DelayProbe> caller = SceneObject::Create("Caller")->AddComponent<DelayProbe>();
    bool ran = false;
    // The flag is set before the destroyed caller is touched, so it records that the callback ran
    // even though the next statement fails.
    delays->ExecuteInTime(0.05f, [caller, &ran] {
        ran = true;
        caller->hits++;
    });
    Destroy(caller->sceneObject());
    // The wait of 0.05 s ends in the third frame, after the caller is gone. The delay belongs to
    // the manager, so destroying the caller does not cancel it.
    Step(4);
    EXPECT_TRUE(ran);
    ASSERT_EQ(log.Count(engine::LogType::Exception), 1u);
    EXPECT_EQ(log.entries().back().exceptionKind, "MissingReferenceError");
}

TEST_F(DelayManagerTest, RoutinesStopWithTheManagersObject) {
    bool ran = false;
    delays->ExecuteInNFrames(2, [&] { ran = true; });
    // The manager's routines end when its object is deactivated; three frames go past the two that
    // the callback was waiting for.
    delays->sceneObject().SetActive(false);
    Step(3);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace game
