/*
 * Feeds the input reader injected touches together with the screen-wide down and up events, and
 * records what its listeners hear. The events name no finger, so the reader has to find the finger
 * in the touches listed that frame; the helpers therefore inject, step one frame and only then
 * send the event. Drag records come on physics steps, not on frames. Initialize and Dispose are
 * counted in pairs, and several tests check what happens to a drag that is under way when one of
 * them is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/events/EventsManager.h"
#include "gameplay/input/CommonInputReader.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::InputInjector;

// What a reader's users heard, in order.
struct Heard {
    std::vector<Vector2> downs;
    int ups = 0;
    std::vector<NewInputInfo> drags;
};

class CommonInputReaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests hold up to three fingers down at once.
        Engine().settings().multiTouchEnabled = true;
        reader = SceneObject::Create("Input")->AddComponent<CommonInputReader>();
        // Both keys are set before Initialize, which subscribes the reader to the events they
        // name.
        reader->_downEventKey = "GameDraggingStart";
        reader->_upEventKey = "GameDraggingEnd";
        reader->Initialize();
        Listen(heard);
    }

    // The listeners keep a reference to `into`, so it has to outlive them or they have to be
    // removed first.
    void Listen(Heard& into) {
        reader->OnPointerDownEvent().Add([&into](Vector2 origin) { into.downs.push_back(origin); });
        reader->OnPointerUpEvent().Add([&into] { ++into.ups; });
        reader->OnDrag.Add([&into](const NewInputInfo& info) { into.drags.push_back(info); });
    }

    // The screen-wide listener's events, sent in the frame the touches of the finger show.
    static void Down() { EventsManager::Instance().Send("GameDraggingStart"); }
    static void Up() { EventsManager::Instance().Send("GameDraggingEnd"); }

    // The touch shows in the input only after the step; a down event sent before it would find no
    // touch and start nothing.
    void Press(int finger, Vector2 at) {
        InputInjector::Press(finger, at);
        Step();
        Down();
    }
    // After the step the touch is still listed, as ended, which lets the reader tell whether it
    // was the tracked finger that lifted.
    void Lift(int finger) {
        InputInjector::Release(finger);
        Step();
        Up();
    }

    Ref<CommonInputReader> reader;
    Heard heard;
};

TEST_F(CommonInputReaderTest, APressStartsADragWhoseRecordsTrailTheFingerOnPhysicsSteps) {
    Press(0, {100, 100});
    ASSERT_TRUE(reader->IsDrag());
    EXPECT_EQ(heard.downs, std::vector<Vector2>{Vector2(100, 100)});
    heard.drags.clear();

    InputInjector::Move(0, {200, 100});
    // A frame of 1/60 s is shorter than the 0.02 s physics step, so a single frame might bring no
    // record; two bring at least one.
    Step(2);
    ASSERT_FALSE(heard.drags.empty());
    // Refers into the vector, so it is read before the next Step, whose new records may move the
    // elements.
    const NewInputInfo& first = heard.drags.front();
    EXPECT_EQ(first.MousePosition, Vector2(200, 100));
    EXPECT_EQ(first.RealDelta, Vector2(100, 0)) << "measured from the point before this step's smoothing";
    EXPECT_EQ(first.FrameDelta, Vector2(1, 0));
    EXPECT_EQ(first.Direction, Vector2(1, 0));
    EXPECT_FLOAT_EQ(first.Magnitude, 100);

    Step(30);
    // The smoothed point covers 1.25 % of what is left per step, so the delta shrinks slowly and keeps pointing at
    // the finger.
    const NewInputInfo& last = heard.drags.back();
    // The first record still has the full 100, hence size - 1. Some 26 records in, 100 * 0.9875^25
    // is about 73, well above the 50 checked below. Using the real count keeps the value right
    // however frames and physics steps line up.
    const float expected = 100.0f * std::pow(1.0f - 0.0125f, static_cast<float>(heard.drags.size() - 1));
    EXPECT_NEAR(last.RealDelta.x, expected, 1e-3f);
    EXPECT_GT(last.RealDelta.x, 50);
    EXPECT_EQ(last.FrameDelta, Vector2(1, 0));
    // Measured from the press at (100, 100) to the finger, so unlike RealDelta it doesn't shrink.
    EXPECT_FLOAT_EQ(last.Magnitude, 100);

    Lift(0);
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(heard.ups, 1);
    const size_t records = heard.drags.size();
    Step(5);
    EXPECT_EQ(heard.drags.size(), records) << "no records once the drag is over";
}

TEST_F(CommonInputReaderTest, APressWithNoTouchListedDoesNothing) {
    Down();
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_TRUE(heard.downs.empty());
    Step(3);
    EXPECT_TRUE(heard.drags.empty());
}

TEST_F(CommonInputReaderTest, InOneTapModeASecondFingerIsIgnoredUntilTheTrackedOneLifts) {
    Press(0, {100, 100});
    Press(1, {300, 300});
    EXPECT_EQ(heard.downs.size(), 1u) << "the second finger's press is ignored during a drag";

    // The second finger lifting is not the tracked finger's up.
    InputInjector::Press(2, {500, 500});
    Lift(1);
    EXPECT_TRUE(reader->IsDrag());
    EXPECT_EQ(heard.ups, 0);

    // The tracked finger lifts: the finger still down takes over with its position as the new origin.
    Lift(0);
    EXPECT_TRUE(reader->IsDrag());
    EXPECT_EQ(heard.ups, 0);
    ASSERT_EQ(heard.downs.size(), 2u);
    EXPECT_EQ(heard.downs.back(), Vector2(500, 500));
    heard.drags.clear();
    InputInjector::Move(2, {500, 600});
    Step(2);
    ASSERT_FALSE(heard.drags.empty());
    // The direction is taken from the new origin (500, 500), straight up to (500, 600). From the
    // old origin (100, 100) it would be slanted.
    EXPECT_EQ(heard.drags.front().Direction, Vector2(0, 1));

    Lift(2);
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(heard.ups, 1);
}

TEST_F(CommonInputReaderTest, WithoutOneTapEveryUpEndsTheDragAndEveryDownRetakesTheFirstTouch) {
    reader->_useOnlyOneTap = false;
    Press(0, {100, 100});
    Press(1, {300, 300});
    EXPECT_EQ(heard.downs, (std::vector<Vector2>{{100, 100}, {100, 100}})) << "the first listed touch, again";
    Lift(1);
    EXPECT_FALSE(reader->IsDrag()) << "another finger's up ends the drag too";
    EXPECT_EQ(heard.ups, 1);
}

TEST_F(CommonInputReaderTest, ATrackedFingerThatVanishesIsReplacedByTheLastOtherTouchOrKeepsItsLastPosition) {
    Press(0, {100, 100});
    InputInjector::Press(1, {200, 200});
    InputInjector::Press(2, {300, 300});
    InputInjector::Move(0, {150, 100});
    Step();
    // The tracked finger lifts with no up event reaching the reader: Ended this frame, gone the next.
    InputInjector::Release(0);
    Step(2);
    ASSERT_TRUE(reader->IsDrag());
    EXPECT_EQ(heard.downs.back(), Vector2(300, 300)) << "the last touch other than the tracked one";
    EXPECT_EQ(heard.ups, 0);

    // The last touches go without an up event as well. With no finger to switch to, the drag goes
    // on at the last known position.
    InputInjector::Release(1);
    InputInjector::Release(2);
    Step(3);
    ASSERT_TRUE(engine::Input::touches().empty());
    EXPECT_TRUE(reader->IsDrag()) << "no touch at all: the drag stands where it was";
    EXPECT_EQ(reader->MousePosition(), Vector2(300, 300));
}

TEST_F(CommonInputReaderTest, DragRecordsFollowThePhysicsStepsSoTheTimeScaleChangesTheirCount) {
    struct Case {
        float timeScale;
        size_t records;
    };
    for (const Case c : {Case{1.0f, 50}, Case{0.5f, 25}}) {
        heard.drags.clear();
        Time::SetTimeScale(c.timeScale);
        Press(0, {100, 100});
        heard.drags.clear();
        // 60 frames at scale 1 are 1 s and 1 / 0.02 = 50 steps; at 0.5 they are half a second and
        // 25. One record either way is allowed, as frames and steps don't line up exactly.
        Step(60);  // one real second of 1/60 s frames, at a 0.02 s physics step
        EXPECT_NEAR(static_cast<double>(heard.drags.size()), static_cast<double>(c.records), 1.0) << c.timeScale;
        Lift(0);
        Step();
    }
}

TEST_F(CommonInputReaderTest, AUserThatInitializesDuringADragHearsItsOrigin) {
    Press(0, {100, 100});
    InputInjector::Move(0, {400, 100});
    Step(3);
    Heard late;
    // A second Initialize in mid-drag announces the origin (100, 100) again, not the finger's
    // present place at (400, 100).
    reader->Initialize();
    // Heard through a listener that was there already: a new user subscribes after Initialize.
    EXPECT_EQ(heard.downs, (std::vector<Vector2>{{100, 100}, {100, 100}}));
    Listen(late);
    reader->Dispose();  // each user pairs its Initialize with a Dispose
    EXPECT_TRUE(reader->IsDrag());
    Lift(0);
    EXPECT_EQ(late.ups, 1);
}

TEST_F(CommonInputReaderTest, ADragLeftByAOneTapDisposeEndsSilentlyAtInitializeOnceItsFingerHasLifted) {
    struct Case {
        const char* name;
        // What the finger does between Dispose and the next Initialize; frames: steps after it.
        void (*act)(int finger);
        int frames;
        bool dragGoesOn;
    };
    // One step after a release the touch is still listed as ended, and after two it is gone; a
    // canceled touch counts as lifted too. Only the finger still down keeps its drag.
    const Case cases[] = {
        {"still down", [](int) {}, 1, true},
        {"ended", [](int finger) { InputInjector::Release(finger); }, 1, false},
        {"canceled", [](int finger) { InputInjector::Cancel(finger); }, 1, false},
        {"gone", [](int finger) { InputInjector::Release(finger); }, 2, false},
    };
    int finger = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++finger;
        Heard seen;
        reader->OnPointerDownEvent().Add([&seen](Vector2 origin) { seen.downs.push_back(origin); });
        reader->OnPointerUpEvent().Add([&seen] { ++seen.ups; });
        Press(finger, {10.0f * finger, 10});
        // This gives up the single subscription from SetUp, so what the finger does next reaches
        // the reader through no event. The Initialize below takes it back, which keeps each round
        // balanced.
        reader->Dispose();
        EXPECT_TRUE(reader->IsDrag()) << "a one-tap Dispose keeps a drag whose finger is down";
        c.act(finger);
        Step(c.frames);
        // Drops the press's own entry, leaving just what Initialize announces.
        seen.downs.clear();
        reader->Initialize();
        EXPECT_EQ(reader->IsDrag(), c.dragGoesOn);
        EXPECT_EQ(seen.downs.size(), c.dragGoesOn ? 1u : 0u) << "only a live drag is announced";
        EXPECT_EQ(seen.ups, 0) << "ended silently";
        if (c.dragGoesOn) {
            Lift(finger);
            EXPECT_EQ(seen.ups, 1);
        } else {
            // The next tap starts a drag of its own rather than ending a phantom one.
            Press(finger + 10, {5, 5});
            EXPECT_TRUE(reader->IsDrag());
            EXPECT_EQ(seen.downs, std::vector<Vector2>{Vector2(5, 5)});
            Lift(finger + 10);
        }
        EXPECT_FALSE(reader->IsDrag());
        Step(2);
        // These listeners refer to `seen`, which ends with this round. Left in place, they would
        // write to a dead object at the next press.
        reader->OnPointerDownEvent() = {};
        reader->OnPointerUpEvent() = {};
    }
}

TEST_F(CommonInputReaderTest, DisposeUnsubscribesOneInitializeAndEndsTheDragOfALiftingFinger) {
    reader->Initialize();  // a second user
    // Takes back one subscription, not both, so the reader still hears the press that follows.
    reader->Dispose();
    Press(0, {100, 100});
    EXPECT_TRUE(reader->IsDrag()) << "one subscription is left";
    InputInjector::Release(0);
    Step();
    // The finger has ended but no up event was sent, and after this call none would be heard, so
    // Dispose ends the drag itself and raises the up.
    reader->Dispose();
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(heard.ups, 1);
    Press(1, {100, 100});
    EXPECT_FALSE(reader->IsDrag()) << "no subscription left";
}

}  // namespace
}  // namespace game
