/*
 * Checks that an exception from game code ends only the call it was thrown in, and is logged with
 * a kind and a context that tell what failed and where. Thrower fails in a callback chosen by
 * name, Bystander shows that its neighbours carry on, and Raiser lets a handler's fault pass up
 * through its own Update. What ran is read from the shared Calls() list and from Bystander's
 * counter, what failed from the exception entries in the fixture's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Errors.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using test::Calls;
using ::testing::ElementsAre;

namespace {

// The log is expected to name this kind as plain "GameFault", without the unnamed namespace around
// it.
class GameFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Records its callbacks, and throws a GameFault from the one named in `throwIn` (read when it is called, so it can be
// chosen before the object exists).
class Thrower : public engine::Behaviour {
    ENGINE_TYPE(Thrower, engine::Behaviour)

public:
    static inline std::string throwIn;
    // Makes the chosen callback throw an int, which a catch of std::exception does not match.
    // Without a match in `throwIn` it has no effect.
    static inline bool throwSomethingOdd = false;

protected:
    // Records before it throws, so a failing callback still shows in Calls() and the recorded
    // sequence is the same whether or not it fails.
    void Call(std::string_view what) {
        Calls().push_back(name() + "." + std::string(what));
        if (what != throwIn) return;
        if (throwSomethingOdd) throw 42;
        throw GameFault("fault in " + std::string(what));
    }
    void Awake() override { Call("Awake"); }
    void OnEnable() override { Call("OnEnable"); }
    void Start() override { Call("Start"); }
    void FixedUpdate() override { Call("FixedUpdate"); }
    void Update() override { Call("Update"); }
    void LateUpdate() override { Call("LateUpdate"); }
    void OnDisable() override { Call("OnDisable"); }
    void OnDestroy() override { Call("OnDestroy"); }
    void OnApplicationPause(bool) override { Call("OnApplicationPause"); }
};

// A well-behaved neighbour.
class Bystander : public engine::Behaviour {
    ENGINE_TYPE(Bystander, engine::Behaviour)

public:
    int updates = 0;
    Ref<Bystander> friendRef;  // for the handlers that outlive their target
    void Hit() { Calls().push_back(name() + ".Hit"); }

protected:
    void Update() override { ++updates; }
};

class FaultIsolationTest : public test::EngineTest {
protected:
    // The call list and Thrower's statics outlive a test, so they are reset here; a leftover
    // `throwIn` would make the next test's Thrower fail.
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
        Thrower::throwIn.clear();
        Thrower::throwSomethingOdd = false;
        ExpectErrors();
    }
    // Returns pointers to the log's own entries, not copies, so use them before the log is cleared
    // or written to again.
    std::vector<const engine::LogEntry*> Exceptions() const {
        std::vector<const engine::LogEntry*> out;
        for (const engine::LogEntry& e : log.entries())
            if (e.type == LogType::Exception) out.push_back(&e);
        return out;
    }
};

TEST_F(FaultIsolationTest, AThrowingCallbackEndsOnlyThatCall) {
    const char* callbacks[] = {"Awake",  "OnEnable",   "Start",     "FixedUpdate",
                               "Update", "LateUpdate", "OnDisable", "OnDestroy"};
    // The whole life: creation, two frames with a physics step each, a disable and enable, then destroy.
    const std::vector<std::string> life = {
        "T.Awake",       "T.OnEnable", "T.Start",      "T.FixedUpdate", "T.Update",   "T.LateUpdate",  // frame 1
        "T.FixedUpdate", "T.Update",   "T.LateUpdate",                                                 // frame 2
        "T.OnDisable",   "T.OnEnable",                                                   // off and on again
        "T.FixedUpdate", "T.Update",   "T.LateUpdate", "T.OnDisable",   "T.OnDestroy"};  // frame 3, destroyed

    for (const char* callback : callbacks) {
        // Each callback gets an engine of its own. With a frame delta of 0.02 there is one
        // FixedUpdate in each frame, as `life` expects.
        FreshEngine().SetFrameDelta(0.02);
        log.Clear();
        Calls().clear();
        // Set before the component is added, so that even the first callbacks, Awake and OnEnable,
        // find it.
        Thrower::throwIn = callback;

        Ref<SceneObject> o = SceneObject::Create("T");
        Ref<Thrower> thrower = o->AddComponent<Thrower>();
        Ref<Bystander> bystander = o->AddComponent<Bystander>();
        Engine().Step(2);
        // The behaviour has to end up disabled even if OnDisable throws, or enabling it again
        // would not bring the second "T.OnEnable".
        thrower->SetEnabled(false);
        thrower->SetEnabled(true);
        // Destroy is deferred, so the third frame still runs its updates before OnDisable and
        // OnDestroy.
        engine::Destroy(o);
        Engine().Step();

        EXPECT_EQ(Calls(), life) << "throwing in " << callback;
        EXPECT_EQ(bystander.Get(), nullptr) << callback;  // destroyed all the same
        // One fault for each time the callback occurs in `life`: 1 for Awake, 2 for OnEnable, 3
        // for Update.
        const size_t expectedFaults = std::count(life.begin(), life.end(), std::string("T.") + callback);
        std::vector<const engine::LogEntry*> faults = Exceptions();
        ASSERT_EQ(faults.size(), expectedFaults) << callback;
        for (const engine::LogEntry* e : faults) {
            EXPECT_EQ(e->exceptionKind, "GameFault") << callback;
            EXPECT_EQ(e->message, std::string("fault in ") + callback);
            EXPECT_EQ(e->context, std::string("T.") + callback);
        }
    }
}

TEST_F(FaultIsolationTest, OthersStillUpdateAndTheThrowerUpdatesAgainNextFrame) {
    Thrower::throwIn = "Update";
    // One bystander is created before the thrower and one after it, so a fault that cut the update
    // loop short would show in one of the two counts.
    Ref<Bystander> before = SceneObject::Create("Before")->AddComponent<Bystander>();
    SceneObject::Create("Bad")->AddComponent<Thrower>();
    Ref<Bystander> after = SceneObject::Create("After")->AddComponent<Bystander>();
    Step(3);
    EXPECT_EQ(before->updates, 3);
    EXPECT_EQ(after->updates, 3);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Bad.Update"), 3);
    // The thrower's own LateUpdate still runs in the frame in which its Update failed.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Bad.LateUpdate"), 3);
    EXPECT_EQ(log.Count(LogType::Exception), 3u);
}

TEST_F(FaultIsolationTest, SomethingThatIsNoStandardExceptionIsLoggedToo) {
    Thrower::throwIn = "Update";
    Thrower::throwSomethingOdd = true;
    SceneObject::Create("Odd")->AddComponent<Thrower>();
    Step();
    // Stops the test here if nothing was logged, since indexing an empty list below would be
    // undefined.
    ASSERT_EQ(Exceptions().size(), 1u);
    EXPECT_EQ(Exceptions()[0]->context, "Odd.Update");
    EXPECT_FALSE(Exceptions()[0]->exceptionKind.empty());
}

TEST_F(FaultIsolationTest, ApplicationCallbackFaultDoesNotStopTheBroadcast) {
    Thrower::throwIn = "OnApplicationPause";
    SceneObject::Create("First")->AddComponent<Thrower>();
    SceneObject::Create("Second")->AddComponent<Thrower>();
    Engine().SetPaused(true);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Second.OnApplicationPause"), 1);
    // Both objects throw, so two entries mean that the broadcast went on after the first fault,
    // whichever object it reached first.
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
}

// Raises an event from its Update.
class Raiser : public engine::Behaviour {
    ENGINE_TYPE(Raiser, engine::Behaviour)

public:
    // Borrowed, and null means there is nothing to raise. The event must outlive every Update that
    // may raise it.
    engine::Event<>* event = nullptr;
    int raises = 0;

protected:
    // Counts before raising, so `raises` goes up even when a handler throws. "raised" is recorded
    // only if Invoke returns, so its absence shows that the exception left Update.
    void Update() override {
        ++raises;
        if (event) event->Invoke();
        Calls().push_back("raised");
    }
};

// ---- Callbacks held by services ---------------------------------------------------------------------------------

TEST_F(FaultIsolationTest, DelayedCallTouchingADestroyedObjectIsLoggedNotACrash) {
    Ref<Bystander> victim = SceneObject::Create("Victim")->AddComponent<Bystander>();
    // Both calls fall due at the same time and the failing one is added first, so the second shows
    // that the fault did not take the rest along.
    engine::Tweens().Delay(0.1f, [victim] { victim->Hit(); });
    engine::Tweens().Delay(0.1f, [] { Calls().push_back("next delayed call"); });
    engine::Destroy(&victim->sceneObject());
    // The object goes with the first of these frames and the delay runs out later. Using `->` on
    // the dead Ref then throws MissingReferenceError.
    Step(10);
    ASSERT_EQ(Exceptions().size(), 1u);
    EXPECT_EQ(Exceptions()[0]->exceptionKind, "MissingReferenceError");
    EXPECT_THAT(Calls(), ElementsAre("next delayed call"));
}

TEST_F(FaultIsolationTest, RoutineTouchingADestroyedObjectIsLoggedWithItsOwnersName) {
    Ref<Bystander> victim = SceneObject::Create("Victim")->AddComponent<Bystander>();
    Ref<Bystander> hunter = SceneObject::Create("Hunter")->AddComponent<Bystander>();
    // The target is a parameter because a coroutine keeps its parameters in its own frame; a
    // capture would stay in the lambda object, which the routine must not outlive.
    auto chase = [](Ref<Bystander> target) -> engine::Routine {
        co_await engine::WaitForSeconds(0.1);
        target->Hit();
        Calls().push_back("never");
    };
    auto watch = [](Ref<Bystander> target) -> engine::Routine {
        // The victim never gets near 100 updates here, so this routine can end only through its
        // condition throwing on the dead Ref. The other one throws in its body.
        co_await engine::WaitUntil([target] { return target->updates > 100; });
    };
    engine::RoutineHandle chasing = hunter->StartRoutine(chase(victim));
    engine::RoutineHandle watching = hunter->StartRoutine(watch(victim));
    Step();
    engine::Destroy(victim);
    Step(10);

    EXPECT_FALSE(Engine().routines().IsRunning(chasing));
    EXPECT_FALSE(Engine().routines().IsRunning(watching));
    ASSERT_EQ(Exceptions().size(), 2u);
    for (const engine::LogEntry* e : Exceptions()) {
        EXPECT_EQ(e->exceptionKind, "MissingReferenceError");
        EXPECT_EQ(e->context, "Hunter");
    }
    EXPECT_TRUE(Calls().empty());
    // 1 + 10 frames: the faults of its routines cost the hunter no update.
    EXPECT_EQ(hunter->updates, 11);  // its owner is unaffected
}

TEST_F(FaultIsolationTest, EventHandlerFaultReachesTheRaisingCallback) {
    engine::Event<> changed;
    Ref<Bystander> victim = SceneObject::Create("Victim")->AddComponent<Bystander>();
    // A lambda on purpose: the event skips a member handler whose owner is destroyed, and then
    // there would be no fault to follow.
    changed.Add([victim] { victim->Hit(); });
    changed.Add([] { Calls().push_back("later handler"); });
    Ref<Raiser> raiser = SceneObject::Create("Raiser")->AddComponent<Raiser>();
    raiser->event = &changed;
    engine::Destroy(victim);
    Step();  // the victim is still there in this frame
    EXPECT_THAT(Calls(), ElementsAre("Victim.Hit", "later handler", "raised"));
    Calls().clear();

    Step(2);
    // Three frames give three raises. The first went through, the other two failed, hence two
    // entries below.
    EXPECT_EQ(raiser->raises, 3);
    EXPECT_TRUE(Calls().empty());  // the raise stopped at the fault, and so did the Update that raised it
    ASSERT_EQ(Exceptions().size(), 2u);
    for (const engine::LogEntry* e : Exceptions()) {
        EXPECT_EQ(e->exceptionKind, "MissingReferenceError");
        // The fault is put down to the callback in which it surfaced, not to the handler or the
        // victim.
        EXPECT_EQ(e->context, "Raiser.Update");
    }
}

}  // namespace
