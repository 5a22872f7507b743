/*
 * Checks the timing, callbacks, fault handling, targets and handles of TweenManager by making
 * tweens from small lambdas and stepping them by hand. Frame passes one delta as both scaled and
 * real time to the Normal pass; tests that need the two to differ, or another pass, call Update
 * themselves. Making a tween only registers it, and a later pass or a direct control such as
 * Complete or Goto moves it. The lambdas refer to local variables of the test, so a loop that
 * makes new locals in each round ends or clears its tweens before the round is over.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Errors.h"

namespace engine::testing {
namespace {

using TweenManagerTest = TweenFixture;

// Start and timing

TEST_F(TweenManagerTest, StartValueIsReadAtTheFirstStepNotWhenMade) {
    float value = 0.0f;
    FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear);
    value = 4.0f;  // moved by someone else before the tween runs
    // Half of the way from 4 to 10 is 7. A start read when the tween was made would give 5.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    int setterCalls = 0;
    tweens.To([&] { return value; }, [&](float v) { value = v, ++setterCalls; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(1.0f);
    Frame(0.5f);
    EXPECT_EQ(setterCalls, 0);
    // Changed while the delay is still running, so this is the start the tween has to pick up.
    value = 6.0f;
    // The step that ends the delay carries the time beyond it into the tween.
    Frame(0.75f);
    // 0.5 and 0.75 make 1.25, which is 0.25 beyond the delay: a quarter of the way from 6 to 10 is
    // 7.
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_EQ(setterCalls, 1);
}

TEST_F(TweenManagerTest, MakingATweenNeverSetsAnythingEvenWhenZeroLength) {
    float value = 1.0f;
    bool completed = false;
    Tween tween = FloatTo(value, 5.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsActive());

    Frame(0.0f);  // even a frame of no time ends it
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, ZeroLengthTweenWithDelayEndsWhenTheDelayEnds) {
    float value = 1.0f;
    FloatTo(value, 5.0f, 0.0f).SetDelay(0.5f);
    Frame(0.25f);
    EXPECT_EQ(value, 1.0f);
    // The second quarter reaches the delay exactly, and that already counts as its end.
    Frame(0.25f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, TweenMadeDuringAPassFirstStepsInTheNextPass) {
    float first = 0.0f, second = 0.0f;
    int secondSteps = 0;
    // OnStart runs in the middle of a pass. The new tween has no length, so a single step in this
    // pass would already end it and change both checks below.
    FloatTo(first, 1.0f, 1.0f).OnStart([&] {
        tweens.To([&] { return second; }, [&](float v) { second = v, ++secondSteps; }, 1.0f, 0.0f);
    });
    Frame(0.1f);
    EXPECT_EQ(secondSteps, 0);
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    Frame(0.1f);
    EXPECT_EQ(secondSteps, 1);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenManagerTest, ATweenMadeInOnePassStepsInTheNextPassOfItsOwnKind) {
    float value = 0.0f;
    Tween late;
    // The inner tween is made during a Normal pass and then moved to Late. The Late pass that
    // follows is the first of its own kind, so it must be stepped there and not held back once
    // more.
    FloatTo(value, 1.0f, 1.0f).SetUpdate(UpdateType::Normal).OnStart([&] {
        late = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetUpdate(UpdateType::Late);
    });
    Frame(0.5f);
    tweens.Update(UpdateType::Late, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(late.Elapsed(), 0.5f);
}

TEST_F(TweenManagerTest, FrameDeltasSummingAHairShortOfTheDurationStillEndTheTween) {
    float value = 0.0f;
    Tween tween = FloatTo(value, 1.0f, 1.0f);
    // Sixty rounded sixtieths need not add up to exactly 1, so the end check has to forgive a tiny
    // shortfall and still set the end value exactly.
    for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1.0f);

    value = 0.0f;
    tween = FloatTo(value, 1.0f, 1.0f);
    Frame(0.7f);
    Frame(0.3f);  // 0.7f + 0.3f as doubles is just below 1
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, UpdateTypeChoosesThePass) {
    struct Case {
        UpdateType type;
        bool steppedByNormal, steppedByLate, steppedByFixed;
    };
    // The three passes use deltas 1, 2 and 3, so the elapsed time shows which one moved the tween.
    // The duration of 10 keeps it alive through them all.
    for (const Case& c : {Case{UpdateType::Normal, true, false, false}, Case{UpdateType::Late, false, true, false},
                          Case{UpdateType::Fixed, false, false, true}}) {
        float value = 0.0f;
        Tween tween = FloatTo(value, 1.0f, 10.0f).SetUpdate(c.type);
        tweens.Update(UpdateType::Normal, 1.0f, 1.0f);
        EXPECT_EQ(tween.Elapsed() == 1.0f, c.steppedByNormal);
        tweens.Update(UpdateType::Late, 2.0f, 2.0f);
        EXPECT_EQ(tween.Elapsed() == 2.0f, c.steppedByLate);
        tweens.Update(UpdateType::Fixed, 3.0f, 3.0f);
        EXPECT_EQ(tween.Elapsed() == 3.0f, c.steppedByFixed);
        // value belongs to this round of the loop, so the tween is ended before the variable goes
        // away.
        tween.Kill();
    }
}

TEST_F(TweenManagerTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f, real = 0.0f;
    FloatTo(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // Scaled time stands still while 0.25 seconds of real time pass; SetUpdate(true) makes a tween
    // follow the real one.
    tweens.Update(UpdateType::Normal, 0.0f, 0.25f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.25f);
}

TEST_F(TweenManagerTest, BadDeltasCountAsNoTime) {
    float value = 0.0f;
    Tween tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frame(-1.0f);
    Frame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    EXPECT_EQ(value, 0.0f);
    // Unlike a negative delta or NaN, infinity counts as time and carries a finite tween to its
    // end.
    Frame(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, StepsRunInCreationOrderEvenInRecycledSlots) {
    std::vector<std::string> order;
    auto make = [&](const std::string& name) {
        // name is captured by value because the parameter is gone once make returns, while order
        // must be the one shared list.
        return tweens.To([] { return 0.0f; }, [&order, name](float) { order.push_back(name); }, 1.0f, 10.0f);
    };
    Tween a = make("a");
    make("b");
    make("c");
    a.Kill();
    make("d");  // takes the slot a left
    // Walking the slots in index order would run d first, since it sits where a was. The order of
    // creation has to decide.
    Frame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "d"}));
}

// Callbacks

TEST_F(TweenManagerTest, CallbacksRunInTheirOrderOverALoopedTween) {
    std::vector<std::string> calls;
    tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // The first half gives start and update, the second update and step. The last frame passes the
    // whole second loop and gives update, step, complete and kill: one update for each frame,
    // ahead of the loop's end.
    Frame(0.5f);
    Frame(0.5f);
    Frame(1.0f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start", "update", "update", "step", "update", "step", "complete", "kill"}));
}

TEST_F(TweenManagerTest, EveryLoopPassedInOneStepIsReported) {
    int steps = 0, completes = 0;
    tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f)
        .SetLoops(5)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // 0.35 seconds cover three whole loops of 0.1 and half of the fourth, hence three reports from
    // one step.
    Frame(0.35f);
    EXPECT_EQ(steps, 3);
    // Far more time than the two remaining loops need, yet the reports stop at the five that were
    // set.
    Frame(10.0f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenManagerTest, KillInsideOnUpdateStopsTheTweenAtOnce) {
    float value = 0.0f;
    int updates = 0, steps = 0, completes = 0, kills = 0;
    // Declared on its own first so that the callback can capture the handle. It is filled by the
    // assignment below, before any frame runs the callback.
    Tween tween;
    tween = FloatTo(value, 1.0f, 1.0f)
                .OnUpdate([&] {
                    ++updates;
                    tween.Kill();
                })
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
    Frame(2.0f);  // would also end the loop and complete
    Frame(2.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(completes, 0);
    // OnKill still runs, and only once, when the kill comes from one of the tween's own callbacks.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, CompletionCallbacksMayMakeAndKillTweens) {
    struct Case {
        const char* name;
        bool killSelf, killOlder, killNewer, makeNew;
    };
    const Case cases[] = {
        {"kills itself", true, false, false, false},        {"kills an older tween", false, true, false, false},
        {"kills a newer tween", false, false, true, false}, {"makes a tween", false, false, false, true},
        {"does all at once", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float older = 0.0f, newer = 0.0f, made = 0.0f;
        int completes = 0, kills = 0, newerSteps = 0;
        // The order of creation matters: older has already been stepped when self completes, and
        // newer has not. A newer tween killed from the callback therefore takes no step at all.
        Tween olderTween = FloatTo(older, 1.0f, 5.0f);
        Tween self;
        Tween newerTween;
        self = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
                   .OnComplete([&] {
                       ++completes;
                       // The tween is about to end anyway, so this kill must not lead to a second
                       // OnKill.
                       if (c.killSelf) self.Kill();
                       if (c.killOlder) olderTween.Kill();
                       if (c.killNewer) newerTween.Kill();
                       if (c.makeNew) FloatTo(made, 1.0f, 0.0f);
                   })
                   .OnKill([&] { ++kills; });
        newerTween = tweens.To([] { return 0.0f; }, [&](float v) { newer = v, ++newerSteps; }, 1.0f, 5.0f);

        Frame(1.0f);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(self.IsActive());
        EXPECT_EQ(olderTween.IsActive(), !c.killOlder);
        EXPECT_EQ(newerTween.IsActive(), !c.killNewer);
        EXPECT_EQ(newerSteps, c.killNewer ? 0 : 1);
        // A tween made in the callback waits for the next pass. It has no length, so a frame of no
        // time is enough to end it.
        Frame(0.0f);
        EXPECT_EQ(made, c.makeNew ? 1.0f : 0.0f);
        // The tweens left over refer to variables of this round, so they are dropped before the
        // next one begins.
        tweens.Clear();
    }
}

TEST_F(TweenManagerTest, ACallbackMayReplaceItselfWhileRunning) {
    std::vector<int> calls;
    Tween tween;
    // The 64 characters are meant to be too long for a string's usual in-place buffer, so the
    // callback owns heap memory that would be lost if the callback were destroyed too early.
    tween = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 10.0f).OnUpdate([&, big = std::string(64, 'x')] {
        calls.push_back(static_cast<int>(big.size()));
        // The new callback takes over from the next step. This one must live until it returns,
        // which gives 64, 64 and then -1.
        tween.OnUpdate([&] { calls.push_back(-1); });
        calls.push_back(static_cast<int>(big.size()));  // its captures must still be there
    });
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{64, 64, -1}));
}

TEST_F(TweenManagerTest, ATweenKilledInsideItsCallbackKeepsItsSlotUntilTheCallbackReturns) {
    std::vector<size_t> seen;
    Tween self;
    Tween made;
    self = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnUpdate([&, big = std::string(64, 'x')] {
        self.Kill();
        // If the killed tween gave up its slot at once, this one could take it and overwrite the
        // callback that is still running.
        made = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnUpdate([&] { seen.push_back(0); });
        seen.push_back(big.size());  // still this callback's own captures
    });
    Frame(0.1f);
    // The new tween was made during the first pass, so its 0 is added only now.
    Frame(0.1f);
    EXPECT_EQ(seen, (std::vector<size_t>{64, 0}));
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(made.IsActive());
}

TEST_F(TweenManagerTest, ManyTweensMadeInsideACallbackDoNotDisturbIt) {
    float value = 0.0f;
    int made = 0;
    FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        // Enough to grow the pool several times while this tween's step is in progress.
        for (int i = 0; i < 1000; ++i, ++made) tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    });
    Frame(0.5f);
    EXPECT_EQ(made, 1000);
    // The running step must still find its own tween after the pool has grown, and finish with the
    // value at half.
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The thousand new tweens and the one that made them, which is only halfway.
    EXPECT_EQ(tweens.ActiveCount(), 1001u);
}

TEST_F(TweenManagerTest, ClearInsideACallbackDropsEverythingSafely) {
    int laterSteps = 0, completes = 0;
    float value = 0.0f;
    // The frame of 2 seconds would also complete this tween, and the second one comes later in the
    // same pass; Clear has to stop both.
    FloatTo(value, 1.0f, 1.0f).OnUpdate([&] { tweens.Clear(); }).OnComplete([&] { ++completes; });
    tweens.To([] { return 0.0f; }, [&](float) { ++laterSteps; }, 1.0f, 1.0f);
    Frame(2.0f);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Frame(1.0f);
    EXPECT_EQ(laterSteps, 0);
}

TEST_F(TweenManagerTest, UpdateFromInsideACallbackIsRefusedAndLogged) {
    float value = 0.0f;
    FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { Frame(0.5f); });
    Frame(0.25f);
    // Only the outer step counts: had the inner one run as well, the value would be beyond 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].type, LogType::Error);
}

// Faults

TEST_F(TweenManagerTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    enum class Thrower { Getter, Setter, OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill };
    // Each round lets one function throw, and it throws every time it is called.
    for (Thrower thrower : {Thrower::Getter, Thrower::Setter, Thrower::OnStart, Thrower::OnUpdate,
                            Thrower::OnStepComplete, Thrower::OnComplete, Thrower::OnKill}) {
        SCOPED_TRACE(static_cast<int>(thrower));
        log.clear();
        auto maybeThrow = [thrower](Thrower which) {
            if (thrower == which) throw std::runtime_error("boom");
        };
        float value = 0.0f;
        std::vector<std::string> calls;
        auto get = [&] {
            maybeThrow(Thrower::Getter);
            return value;
        };
        auto set = [&](float v) {
            maybeThrow(Thrower::Setter);
            value = v;
        };
        // Each callback notes its name before it may throw, so the list shows that it was reached
        // even in the round where it fails.
        Tween tween = tweens.To(get, set, 1.0f, 1.0f)
                          .OnStart([&] { calls.push_back("start"), maybeThrow(Thrower::OnStart); })
                          .OnUpdate([&] { calls.push_back("update"), maybeThrow(Thrower::OnUpdate); })
                          .OnStepComplete([&] { calls.push_back("step"), maybeThrow(Thrower::OnStepComplete); })
                          .OnComplete([&] { calls.push_back("complete"), maybeThrow(Thrower::OnComplete); })
                          .OnKill([&] { calls.push_back("kill"), maybeThrow(Thrower::OnKill); });
        Frame(0.5f);
        Frame(0.5f);
        // The same list is expected whichever function throws: a fault neither skips a later
        // callback nor ends the tween early.
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
        EXPECT_FALSE(tween.IsActive());
        const auto exceptions = Exceptions();
        // Not a fixed count, because a setter or OnUpdate that throws does so in both frames. The
        // first entry is enough to check the contents.
        ASSERT_FALSE(exceptions.empty());
        EXPECT_EQ(exceptions[0].message, "boom");
        EXPECT_EQ(exceptions[0].exceptionKind, "runtime_error");
        // Without a target there is no object to name, so the entry carries the plain word
        // "Tween".
        EXPECT_EQ(exceptions[0].context, "Tween");
        // A failed read leaves nothing to move from (the end value is held); a failed write leaves the value alone.
        EXPECT_EQ(value, thrower == Thrower::Setter ? 0.0f : 1.0f);
    }
}

TEST_F(TweenManagerTest, AFaultIsLoggedWithTheTargetsName) {
    TweenTarget* target = MakeTarget("Coin");
    // The setter runs once in the single short frame below, so exactly one entry is expected.
    tweens.To([] { return 0.0f; }, [](float) { throw MissingReferenceError("gone"); }, 1.0f, 1.0f)
        .SetTarget(Ref<Object>(target));
    Frame(0.1f);
    const auto exceptions = Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    // The kind is the bare name of the type, without its namespace.
    EXPECT_EQ(exceptions[0].exceptionKind, "MissingReferenceError");
    EXPECT_EQ(exceptions[0].context, "Coin");
}

TEST_F(TweenManagerTest, AnEmptyGetterOrSetterGivesAnInertHandleAndAnError) {
    // A tween that could not read or write its value is refused when it is made: it takes no place
    // in the manager, and each of the two attempts logs one error.
    Tween noGetter = tweens.To(
        std::function<float()>(), [](float) {}, 1.0f, 1.0f);
    Tween noSetter = tweens.To([] { return 1.0f; }, std::function<void(float)>(), 1.0f, 1.0f);
    EXPECT_FALSE(noGetter.IsActive());
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].type, LogType::Error);
}

// Targets

TEST_F(TweenManagerTest, ATweenDiesSilentlyOnceItsTargetIsDestroyed) {
    TweenTarget* target = MakeTarget("Chest");
    float value = 0.0f;
    int calls = 0;
    Tween tween = FloatTo(value, 1.0f, 1.0f)
                      .SetTarget(Ref<Object>(target))
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    Frame(0.5f);
    const float before = value;
    // Set back to 0 so that only callbacks after the destruction are counted.
    calls = 0;
    Destroy(target);
    EXPECT_TRUE(tween.IsActive());  // it is noticed at the next step
    // Long enough to complete the tween, but the target is checked before anything is set or
    // called, so the value stays where it was.
    Frame(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, before);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenManagerTest, APausedTweenAlsoDiesWithItsTarget) {
    TweenTarget* target = MakeTarget("Chest");
    Tween tween = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(Ref<Object>(target));
    tween.Pause();
    Destroy(target);
    // The target has to be checked before the pause is, or a paused tween would outlive its target
    // for as long as it is paused.
    Frame(0.1f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    TweenTarget* coin = MakeTarget("Coin");
    TweenTarget* gem = MakeTarget("Gem");
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int completes = 0, kills = 0;
    FloatTo(a, 1.0f, 1.0f).SetTarget(Ref<Object>(coin)).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    FloatTo(b, 1.0f, 1.0f).SetTarget(Ref<Object>(coin)).OnKill([&] { ++kills; });
    Tween other = FloatTo(c, 1.0f, 1.0f).SetTarget(Ref<Object>(gem));
    Frame(0.1f);

    // The result is the number of tweens killed; asking again finds none, and neither does an
    // empty reference.
    EXPECT_EQ(tweens.KillTweensOf(Ref<Object>(coin)), 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 2);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(tweens.KillTweensOf(Ref<Object>(coin)), 0);
    EXPECT_EQ(tweens.KillTweensOf(Ref<Object>()), 0);

    // With true, the tween is first taken to its end value and then killed.
    EXPECT_EQ(tweens.KillTweensOf(Ref<Object>(gem), true), 1);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenManagerTest, KillTweensOfADestroyedTargetKillsSilently) {
    TweenTarget* coin = MakeTarget("Coin");
    Ref<Object> ref(coin);
    int calls = 0;
    tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(ref).OnKill([&] { ++calls; });
    Destroy(coin);
    // The tween is still found and counted through a reference to the destroyed object, but it
    // ends silently even though completion was asked for.
    EXPECT_EQ(tweens.KillTweensOf(ref, true), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Controls

TEST_F(TweenManagerTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float expectedValue;
        int expectedCompletes;
    };
    for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 10.0f, 1}}) {
        float value = 0.0f;
        int completes = 0, kills = 0;
        Tween tween =
            FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        // 0.05 of a second is a twentieth of the way to 10, so a plain kill leaves 0.5, while
        // completing jumps to 10.
        Frame(0.05f);
        tween.Kill(c.complete);
        EXPECT_FLOAT_EQ(value, c.expectedValue);
        EXPECT_EQ(completes, c.expectedCompletes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        tween.Kill(c.complete);  // a second kill is a no-op
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenManagerTest, CompleteBeforeTheFirstStepReadsTheStartAndJumpsToTheEnd) {
    float value = 2.0f;
    std::vector<std::string> calls;
    Tween tween = FloatTo(value, 3.0f, 1.0f)
                      .SetRelative()
                      .SetDelay(5.0f)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnComplete([&] { calls.push_back("complete"); });
    // Complete skips the five seconds of delay. The start of 2 is read now and the relative 3
    // added to it, which gives 5, and OnStart still comes before OnComplete.
    tween.Complete();
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenManagerTest, InfiniteLoopsNeverComplete) {
    float value = 0.0f;
    int completes = 0, steps = 0;
    Tween tween =
        FloatTo(value, 1.0f, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // A hundred steps of 0.3 make 30 seconds, or 60 loops of half a second.
    for (int i = 0; i < 100; ++i) Frame(0.3f);
    // Without a last loop there is nothing to complete, so the call leaves the tween running.
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(std::isinf(tween.Duration()));

    tween.Kill(true);  // no end to jump to: just killed
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenManagerTest, ZeroLengthInfiniteLoopsEndOneLoopPerStep) {
    int steps = 0;
    Tween tween =
        tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // Any amount of time would hold endless loops of no length, so each step ends just one of
    // them. Otherwise the step would never return.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenManagerTest, PauseHoldsTimeAndTheDelay) {
    float value = 0.0f;
    Tween tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // A paused tween ignores this whole second, delay included.
    Frame(1.0f);
    EXPECT_EQ(value, 0.0f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    // A quarter of a second finishes the delay and the other quarter runs in the tween, hence
    // 0.25.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenManagerTest, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    float value = 0.0f;
    int starts = 0;
    Tween tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    // Half of this second is delay, so the tween is halfway.
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    value = 100.0f;  // not read again: the tween keeps the start it found
    tween.Pause();
    // Sets the value back at once, without waiting for a frame, and also ends the pause.
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Frame(0.25f);
    EXPECT_EQ(value, 0.0f);
    // 0.25 and 0.5 make 0.75 since the restart. The delay takes 0.5 of that again and leaves a
    // quarter of the way.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenManagerTest, GotoJumpsAcrossLoopsAndCompletesAtTheEnd) {
    float value = 0.0f;
    int completes = 0;
    Tween tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completes; });
    // 1.25 seconds are one whole loop and a quarter of the second. Elapsed counts both by default,
    // and with false only the part in the current loop.
    tween.Goto(1.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.25f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.25f);
    // A time before the beginning is taken as 0.
    tween.Goto(-4.0f);
    EXPECT_EQ(value, 0.0f);
    // The end of the third loop is the end of the tween, so this jump completes it and the handle
    // goes dead.
    tween.Goto(3.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, RestartInsideItsOwnCallbackEndsTheStep) {
    float value = 0.0f;
    int completes = 0;
    Tween tween;
    tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).OnStepComplete([&] { tween.Restart(); }).OnComplete([&] {
        ++completes;
    });
    // The loop ends after 1 second and its callback restarts the tween. The half second left over
    // is dropped, and so is the completion that would have followed.
    Frame(1.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);
}

// Handles

TEST_F(TweenManagerTest, HandlesOfDeadTweensAreInert) {
    float value = 0.0f;
    Tween tween = FloatTo(value, 1.0f, 0.0f);
    Tween copy = tween;
    Frame(0.0f);
    int calls = 0;
    // Setters on a dead tween do nothing but still return the handle, so a chain of calls stays
    // valid.
    Tween result = copy.SetEase(Ease::Linear).SetDelay(1.0f).OnComplete([&] { ++calls; });
    EXPECT_EQ(result, copy);
    copy.Restart();
    copy.Goto(0.5f);
    copy.Complete();
    copy.Play();
    EXPECT_FALSE(copy.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Elapsed(), 0.0f);
    EXPECT_EQ(copy.Duration(), 0.0f);
    EXPECT_EQ(calls, 0);
    // Restart or Goto would have moved the value off 1 if they had reached anything.
    EXPECT_EQ(value, 1.0f);

    // A new tween in the recycled slot is not reachable through the old handle.
    Tween next = FloatTo(value, 2.0f, 1.0f);
    // Both handles may point at the same slot, so they have to differ by more than its position.
    EXPECT_NE(next, tween);
    tween.Kill();
    EXPECT_TRUE(next.IsActive());

    // A handle that never had a tween behaves like one whose tween is dead.
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenManagerTest, HandlesOutliveTheirManager) {
    // Declared outside the block so that it outlives the manager inside it; afterwards the handle
    // must find out that the manager is gone without touching it.
    Tween tween;
    {
        TweenManager other;
        tween = other.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();
}

TEST_F(TweenManagerTest, ClearDropsEveryTweenWithoutCallbacks) {
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    EXPECT_EQ(tweens.ActiveCount(), 3u);
    tweens.Clear();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // Well past the end of all three tweens, so one that survived Clear would complete here and be
    // counted.
    Frame(5.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceInRealTimeByDefault) {
    int calls = 0;
    Tween call = tweens.Delay(1.0f, [&] { ++calls; });
    // Scaled time is 0 in both updates, so only the real half seconds can bring the call to its
    // one second.
    tweens.Update(UpdateType::Normal, 0.0f, 0.5f);
    EXPECT_EQ(calls, 0);
    tweens.Update(UpdateType::Normal, 0.0f, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());

    tweens.Delay(
        1.0f, [&] { ++calls; }, false);
    // With false the call follows scaled time: five real seconds do nothing, and one scaled second
    // runs it.
    tweens.Update(UpdateType::Normal, 0.0f, 5.0f);
    EXPECT_EQ(calls, 1);
    tweens.Update(UpdateType::Normal, 1.0f, 1.0f);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine::testing
