/*
 * Checks the event hub's promises about who is called, in what order and when a change to the
 * subscriptions takes effect. Recording handlers append to one shared list, so a single comparison
 * covers both the set of callers and their order. A handler can also run an action from inside its
 * call, which is how the tests subscribe, unsubscribe, throw or delete in the middle of a send.
 * SendOnce clears the list before sending, so each result describes one send alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/events/AnimationEventKeys.h"
#include "framework/core/events/EventHandlerBase.h"
#include "framework/core/events/EventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// Writes "name:key" to a shared record and runs an optional action from inside the send.
class RecordingHandler : public IEventHandler {
public:
    // Keeps a reference to the record, which therefore has to outlive the handler.
    RecordingHandler(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    void OnEvent(std::string_view eventKey, const Params& pars) override {
        // Recorded before the action runs, so a handler whose action throws still appears in the
        // list.
        calls_.push_back(name_ + ":" + std::string(eventKey));
        // A copy, because a test may pass temporary parameters to Send and look at them after it
        // has returned.
        lastParams = pars;
        if (action) action();
    }
    std::function<void()> action;
    Params lastParams;

private:
    std::string name_;
    Calls& calls_;
};

// The engine creates components without constructor arguments, so the record reaches them through
// this global. While it is null a component records nothing.
Calls* componentCalls = nullptr;

class RecordingComponent : public EventHandlerBase {
    ENGINE_TYPE(RecordingComponent, EventHandlerBase)

public:
    void OnEvent(std::string_view eventKey, const Params&) override {
        if (componentCalls) componentCalls->push_back("component:" + std::string(eventKey));
    }
};

class EventsManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        componentCalls = &calls;
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture and must not outlast the test.
        componentCalls = nullptr;
        EngineTest::TearDown();
    }
    EventsManager& hub() { return EventsManager::Instance(); }
    // Sends once and returns who was called.
    Calls SendOnce(std::string_view key) {
        calls.clear();
        hub().Send(key);
        // Returns a copy, so a result stays valid when the next send clears the list.
        return calls;
    }

    // Declared before the handlers that refer to it, so it is destroyed after them.
    Calls calls;
    RecordingHandler a{"a", calls};
    RecordingHandler b{"b", calls};
    RecordingHandler c{"c", calls};
};

TEST_F(EventsManagerTest, KeysHaveTheirTexts) {
    EXPECT_EQ(EventKeys::GameDraggingStart, "GameDraggingStart");
    EXPECT_EQ(EventKeys::GameDraggingEnd, "GameDraggingEnd");
    EXPECT_EQ(AnimationEventKeys::StaticCharacterReady, "Game/StaticCharacterReady");
    EXPECT_EQ(AnimationEventKeys::CommonTransitionAnimationShowed, "CommonTransitionAnimationShowed");
}

TEST_F(EventsManagerTest, SendingAKeyNobodySubscribedDoesNothing) {
    EXPECT_TRUE(SendOnce("Nobody").empty());
    // A key whose last handler has left must act like one that was never used.
    hub().Subscribe("Emptied", &a, false);
    hub().Unsubscribe("Emptied", &a);
    EXPECT_TRUE(SendOnce("Emptied").empty());
}

TEST_F(EventsManagerTest, KeysAreComparedExactly) {
    hub().Subscribe(EventKeys::GameDraggingStart, &a, false);
    EXPECT_TRUE(SendOnce("gamedraggingstart").empty());
    EXPECT_TRUE(SendOnce("GameDraggingStart ").empty());
    EXPECT_EQ(SendOnce("GameDraggingStart"), (Calls{"a:GameDraggingStart"}));
}

TEST_F(EventsManagerTest, HandlersAreCalledInSubscriptionOrderWithTheParameters) {
    // The level's one-shot start subscription comes before the weapon's: the level starts first.
    hub().Subscribe(EventKeys::GameDraggingStart, &b, true);
    hub().Subscribe(EventKeys::GameDraggingStart, &a, false);
    hub().Subscribe(EventKeys::GameDraggingStart, &c, false);
    // The values travel as std::any, and any_cast needs the exact type. The text is wrapped in
    // std::string because a bare literal would be stored as a const char* and the cast below would
    // throw.
    hub().Send(EventKeys::GameDraggingStart, {7, std::string("x")});
    EXPECT_EQ(calls, (Calls{"b:GameDraggingStart", "a:GameDraggingStart", "c:GameDraggingStart"}));
    ASSERT_EQ(a.lastParams.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(a.lastParams[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(a.lastParams[1]), "x");
}

// Each Subscribe adds an entry of its own, even for the same handler, and each Unsubscribe takes
// away one, so the calls have to be balanced.
TEST_F(EventsManagerTest, TwiceSubscribedHandlerIsCalledTwiceAndOneUnsubscribeLeavesOne) {
    hub().Subscribe("K", &a, false);
    hub().Subscribe("K", &a, false);
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "a:K"}));
    hub().Unsubscribe("K", &a);
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

TEST_F(EventsManagerTest, UnsubscribeOfAnAbsentKeyOrHandlerDoesNothing) {
    hub().Subscribe("K", &a, false);
    hub().Unsubscribe("Other", &a);
    hub().Unsubscribe("K", &b);
    hub().Unsubscribe("K", nullptr);
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

TEST_F(EventsManagerTest, NullHandlerIsRefusedWithAWarning) {
    hub().Subscribe("K", nullptr, false);
    // The refused handler leaves no entry, so the later send has no null to call.
    EXPECT_TRUE(SendOnce("K").empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "null handler"), 1u);
}

TEST_F(EventsManagerTest, ChangesDuringASendApplyFromTheNextSend) {
    hub().Subscribe("K", &a, false);
    hub().Subscribe("K", &b, false);
    a.action = [&] {
        hub().Unsubscribe("K", &b);
        hub().Subscribe("K", &c, false);
        a.action = nullptr;
    };
    // The first handler removes b and adds c, yet this send still calls b and leaves c out. A
    // handler can thus get one more event after it was unsubscribed, if that happens during a
    // send.
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "b:K"}));
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "c:K"}));
}

TEST_F(EventsManagerTest, AutoUnsubscribeReceivesOneEvent) {
    hub().Subscribe("K", &a, true);
    hub().Subscribe("K", &b, false);
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "b:K"}));
    EXPECT_EQ(SendOnce("K"), (Calls{"b:K"}));
}

TEST_F(EventsManagerTest, AutoUnsubscribeLeavesAPlainSubscriptionOfTheSameHandler) {
    hub().Subscribe("K", &a, false);
    hub().Subscribe("K", &a, true);
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "a:K"}));
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
    // The third send is the telling one. If the clean-up had matched by handler alone, it would
    // have removed the plain entry first and the one-shot after the second send, leaving nobody
    // here.
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

TEST_F(EventsManagerTest, OneShotSubscribedDuringASendWaitsForItsOwnEvent) {
    hub().Subscribe("K", &a, false);
    a.action = [&] {
        hub().Subscribe("K", &b, true);
        a.action = nullptr;
    };
    // The new one-shot was not called in this send, so the clean-up at its end must leave it in
    // place. It gets the second event and is gone by the third.
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "b:K"}));
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

TEST_F(EventsManagerTest, OneShotThatUnsubscribesItselfTakesNoOtherEntry) {
    hub().Subscribe("K", &a, true);
    hub().Subscribe("K", &a, false);
    int calledOnce = 0;
    a.action = [&] {
        // Only the first of the two calls unsubscribes, and that takes the one-shot entry. The
        // clean-up after the send must then find nothing to remove; taking one more entry for this
        // handler would lose the plain one.
        if (calledOnce++ == 0) hub().Unsubscribe("K", &a);
    };
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "a:K"}));
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

TEST_F(EventsManagerTest, AThrowingHandlerEndsTheSendAndReachesTheSender) {
    hub().Subscribe("K", &a, true);
    hub().Subscribe("K", &b, false);
    hub().Subscribe("K", &c, false);
    b.action = [] { throw std::runtime_error("boom"); };
    calls.clear();
    // The exception passes through Send to the caller, and c, which comes after the throwing
    // handler, is not reached.
    EXPECT_THROW(hub().Send("K"), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a:K", "b:K"}));
    // The auto-unsubscribe step did not run: the one-shot is still there.
    b.action = nullptr;
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K", "b:K", "c:K"}));
    // The one-shot is dropped only now, after the send above ran to its end.
    EXPECT_EQ(SendOnce("K"), (Calls{"b:K", "c:K"}));
}

TEST_F(EventsManagerTest, ADestroyedComponentIsNeverCalled) {
    Ref<SceneObject> holder = SceneObject::Create("Listener");
    Ref<RecordingComponent> component = holder->AddComponent<RecordingComponent>();
    hub().Subscribe("K", component.Get(), false);
    hub().Subscribe("K", &a, false);
    EXPECT_EQ(SendOnce("K"), (Calls{"component:K", "a:K"}));
    Destroy(holder.Get());
    // Destruction is carried out as the engine steps, and the assertion makes sure the component
    // is gone before the next send. No Unsubscribe is made for it.
    Step();
    ASSERT_FALSE(component);
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

TEST_F(EventsManagerTest, AHandlerDeletedDuringASendIsSkipped) {
    auto doomed = std::make_unique<RecordingHandler>("doomed", calls);
    hub().Subscribe("K", &a, false);
    // Subscribed as a one-shot, so both the call and the clean-up after the send meet a handler
    // that no longer exists.
    hub().Subscribe("K", doomed.get(), true);
    a.action = [&] { doomed.reset(); };
    // Unlike an unsubscribed handler, which still gets the current event, a deleted one is left
    // out at once.
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
    a.action = nullptr;
    EXPECT_EQ(SendOnce("K"), (Calls{"a:K"}));
}

}  // namespace
}  // namespace game
