/*
 * Pins down how Event treats its subscriptions: handlers run in the order they were added, over a
 * snapshot taken when a raise starts. A subscription ends by token, by owner and method, or once
 * its engine-object owner is gone. The handlers append to the fixture's `calls`, so most checks
 * compare an exact sequence, and a test clears that list between raises to see one raise alone.
 * Destruction takes effect with a frame, so the tests about dead owners call Destroy, then Step,
 * then raise.
 */
#include "platform/events/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using engine::Event;
using engine::Ref;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// A second base that is no engine type. It gives one Listener two addresses, so the tests can
// subscribe and remove through either.
class IHitListener {
public:
    virtual ~IHitListener() = default;
    virtual void OnHit(int damage) = 0;
};

class Listener : public engine::Behaviour, public IHitListener {
    ENGINE_TYPE(Listener, engine::Behaviour)

public:
    // Must be set before any handler runs, as both handlers dereference it unchecked; MakeListener
    // does that.
    Log* out = nullptr;
    void OnHit(int damage) override { out->push_back(name() + ":" + std::to_string(damage)); }
    void OnHeal(int amount) { out->push_back(name() + " healed " + std::to_string(amount)); }
};

// An owner that is no engine object: nothing to check, it just runs.
struct Plain {
    Log* out;
    void OnHit(int damage) { out->push_back("plain:" + std::to_string(damage)); }
};

class EventTest : public test::EngineTest {
protected:
    // Each listener gets a scene object of its own, so one can be destroyed without the others.
    // The name becomes the prefix of its lines: "A" hit for 3 logs "A:3".
    Listener* MakeListener(const std::string& name) {
        Listener* l = SceneObject::Create(name)->AddComponent<Listener>();
        l->out = &calls;
        return l;
    }
    Log calls;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
    Event<int> hit;
    EXPECT_TRUE(hit.empty());
    hit.Invoke(1);  // nobody listening: nothing happens
    Listener* a = MakeListener("A");
    Plain plain{&calls};
    hit.Add(a, &Listener::OnHit);
    hit.Add([this](int d) { calls.push_back("lambda:" + std::to_string(d)); });
    hit.Add(&plain, &Plain::OnHit);
    // A second subscription of the same owner goes to the end, not beside its first, hence "A
    // healed 3" comes last.
    hit.Add(a, &Listener::OnHeal);
    EXPECT_EQ(hit.count(), 4u);

    hit.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("A:3", "lambda:3", "plain:3", "A healed 3"));
}

TEST_F(EventTest, ReferenceArgumentsReachEveryHandler) {
    Event<int&> total;
    total.Add([](int& v) { v += 1; });
    total.Add([](int& v) { v *= 10; });
    int value = 2;
    total.Invoke(value);
    // (2 + 1) * 10 = 30 needs both handlers to work on the same int, in order. On copies it would
    // stay 2, and in reverse order it would be 2 * 10 + 1 = 21.
    EXPECT_EQ(value, 30);
}

TEST_F(EventTest, RaiseWorksOnASnapshot) {
    Event<> changed;
    // Declared ahead and captured by reference, because the first handler needs the token of a
    // subscription that is made after its own.
    Event<>::Token second = 0;
    bool addedOnce = false;
    changed.Add([&] {
        calls.push_back("first");
        changed.Remove(second);  // removed during the raise: still runs in this one
        if (!addedOnce) {
            addedOnce = true;
            changed.Add([&] { calls.push_back("added"); });  // runs from the next raise
        }
    });
    second = changed.Add([&] { calls.push_back("second"); });

    changed.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    // The first handler calls Remove(second) again here; that token is already gone, so the call
    // does nothing.
    changed.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST_F(EventTest, DuplicatesAndRemovalOfTheLastMatchingSubscription) {
    Event<int> hit;
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    hit.Add(a, &Listener::OnHit);
    hit.Add(b, &Listener::OnHit);
    // Subscribing the same owner and method again is not merged with the earlier one. The list is
    // now A, B, A; removing the last match leaves A, B, while removing the first would leave B, A.
    hit.Add(a, &Listener::OnHit);
    hit.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("A:1", "B:1", "A:1"));

    calls.clear();
    EXPECT_TRUE(hit.Remove(a, &Listener::OnHit));  // the later one goes, so A still comes before B
    hit.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("A:2", "B:2"));

    EXPECT_FALSE(hit.Remove(a, &Listener::OnHeal));                 // same owner, other method
    EXPECT_FALSE(hit.Remove(MakeListener("C"), &Listener::OnHit));  // same method, other owner
    EXPECT_TRUE(hit.Remove(a, &Listener::OnHit));
    EXPECT_FALSE(hit.Remove(a, &Listener::OnHit));
    calls.clear();
    hit.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("B:3"));
}

TEST_F(EventTest, RemovalIsByIdentityWhateverBaseTheOwnerIsSeenThrough) {
    Event<int> hit;
    Listener* a = MakeListener("A");
    IHitListener* asInterface = a;
    // Guards the test itself: with equal addresses, the removal below would prove nothing about
    // identity.
    ASSERT_NE(static_cast<void*>(asInterface), static_cast<void*>(a));  // a different address for the same owner
    hit.Add(a, &IHitListener::OnHit);
    EXPECT_TRUE(hit.Remove(asInterface, &IHitListener::OnHit));
    EXPECT_TRUE(hit.empty());

    Plain plain{&calls};
    hit.Add(&plain, &Plain::OnHit);
    EXPECT_TRUE(hit.Remove(&plain, &Plain::OnHit));
    EXPECT_TRUE(hit.empty());
}

TEST_F(EventTest, RemovalByToken) {
    Event<int> hit;
    Listener* a = MakeListener("A");
    Event<int>::Token member = hit.Add(a, &Listener::OnHit);
    Event<int>::Token lambda = hit.Add([this](int) { calls.push_back("lambda"); });
    // Same body as the lambda before it. Lambdas can't be compared, so the token is all that tells
    // the two apart.
    Event<int>::Token twin = hit.Add([this](int) { calls.push_back("lambda"); });
    EXPECT_NE(lambda, twin);

    hit.Remove(lambda);
    hit.Remove(lambda);  // again: nothing
    hit.Remove(9999);    // unknown: nothing
    hit.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("A:1", "lambda"));
    hit.Remove(member);
    hit.Remove(twin);
    EXPECT_TRUE(hit.empty());
}

TEST_F(EventTest, MemberHandlerOfADestroyedOwnerIsSkippedAndDroppedButLambdasRun) {
    Event<int> hit;
    Listener* doomed = MakeListener("Doomed");
    Listener* kept = MakeListener("Kept");
    // A Ref turns null once its object is destroyed, so the lambda below can test it; a raw
    // pointer would dangle.
    Ref<Listener> doomedRef = doomed;
    hit.Add(doomed, &Listener::OnHit);
    hit.Add(static_cast<IHitListener*>(doomed), &IHitListener::OnHit);  // through its interface
    hit.Add(kept, &Listener::OnHit);
    // A lambda names no owner that the event could check, so it stays subscribed and has to look
    // at what it captured itself.
    hit.Add([this, doomedRef](int) { calls.push_back(doomedRef ? "lambda sees it" : "lambda sees null"); });

    engine::Destroy(&doomed->sceneObject());
    hit.Invoke(1);  // destroy is deferred: it still listens in this frame
    EXPECT_THAT(calls, ElementsAre("Doomed:1", "Doomed:1", "Kept:1", "lambda sees it"));

    Step();
    calls.clear();
    hit.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("Kept:2", "lambda sees null"));
    EXPECT_EQ(hit.count(), 2u);  // the dead owner's handlers were dropped
}

// The raise must not touch the event after a handler has freed what holds it: neither to drop the dead owner's
// handler that follows, nor to clear a one-shot event (sanitizer).
TEST_F(EventTest, HandlerMayDestroyTheHolderOfTheEventDuringItsRaise) {
    struct Holder {
        Event<int> hit;
    };
    for (bool oneShot : {false, true}) {
        SCOPED_TRACE(oneShot ? "InvokeAndClear" : "Invoke");
        calls.clear();
        Listener* doomed = MakeListener("Doomed");
        auto holder = std::make_unique<Holder>();
        // Taken before the raise, since the first handler resets `holder`. The reference dangles
        // from then on and must not be used after the call.
        Event<int>& hit = holder->hit;
        hit.Add([&holder](int) { holder.reset(); });
        hit.Add(doomed, &Listener::OnHit);
        hit.Add(MakeListener("After"), &Listener::OnHit);
        engine::Destroy(&doomed->sceneObject());
        // Makes `doomed` really dead before the raise, so a handler due to be dropped follows the
        // one that frees the event.
        Step();
        if (oneShot) {
            hit.InvokeAndClear(3);
        } else {
            hit.Invoke(3);
        }
        EXPECT_EQ(holder, nullptr);
        EXPECT_THAT(calls, ElementsAre("After:3"));  // the rest of the snapshot still runs
    }
}

TEST_F(EventTest, DeadHandlersAreDroppedOnceTheRaiseEndsAlsoWhenAHandlerThrows) {
    Event<int> hit;
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    hit.Add(a, &Listener::OnHit);
    hit.Add(b, &Listener::OnHit);
    hit.Add([this, &hit](int) { calls.push_back("sees " + std::to_string(hit.count())); });
    hit.Add([](int) { throw std::runtime_error("handler failed"); });
    engine::Destroy(&a->sceneObject());
    engine::Destroy(&b->sceneObject());
    Step();
    // Two dead owners and two lambdas make four subscriptions. The dead ones are skipped but still
    // counted by the third handler, and the drop to 2 has to happen while the exception leaves
    // Invoke.
    EXPECT_THROW(hit.Invoke(1), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("sees 4"));  // none is dropped while the raise runs
    EXPECT_EQ(hit.count(), 2u);
}

TEST_F(EventTest, InvokeAndClearDropsEveryHandlerEvenThoseAddedDuringIt) {
    Event<int> closed;
    closed.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Outside the snapshot, so it does not run in this raise, and the clear that follows takes
        // it too; otherwise Invoke(8) would log "late".
        closed.Add([&](int) { calls.push_back("late"); });
    });
    closed.Add(MakeListener("A"), &Listener::OnHit);
    closed.InvokeAndClear(7);
    EXPECT_THAT(calls, ElementsAre("first 7", "A:7"));
    EXPECT_TRUE(closed.empty());
    calls.clear();
    closed.Invoke(8);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventTest, ExceptionStopsTheRaiseAndReachesTheRaiser) {
    Event<int> hit;
    hit.Add([this](int) { calls.push_back("before"); });
    hit.Add([](int) { throw std::runtime_error("handler failed"); });
    hit.Add([this](int) { calls.push_back("after"); });
    EXPECT_THROW(hit.Invoke(1), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("before"));
    EXPECT_EQ(hit.count(), 3u);  // nothing was dropped
}

TEST_F(EventTest, EmptyHandlersAndNullOwnersAreNotSubscribed) {
    ExpectErrors();
    Event<int> hit;
    // Token 0 means that nothing was subscribed. An empty handler is refused silently, a null
    // owner with an error line, which is why the count at the end is 1.
    EXPECT_EQ(hit.Add(Event<int>::Handler{}), 0u);
    EXPECT_EQ(hit.Add(static_cast<Listener*>(nullptr), &Listener::OnHit), 0u);
    EXPECT_TRUE(hit.empty());
    EXPECT_NO_THROW(hit.Invoke(1));
    EXPECT_FALSE(hit.Remove(static_cast<Listener*>(nullptr), &Listener::OnHit));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);  // the null owner is a caller's mistake worth a line
}

}  // namespace
