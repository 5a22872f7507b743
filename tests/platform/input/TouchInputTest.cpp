/*
 * Drives the touch input by injecting finger events and stepping the engine frame by frame. Events
 * queue up until the next Step applies them, after which Input shows one state per finger for that
 * frame. Listed condenses this state into a string such as "0:Ended 1:Moved", which most checks
 * compare. The tests cover phases, merged moves, events that must wait a frame, the single-touch
 * mode, the mouse view of the first touch, and rejected events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/math/MathTestSupport.h"
#include "support/EngineTest.h"

using engine::Input;
using engine::InputInjector;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

const char* Name(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only for a value that is none of the enumerators, so an unknown phase shows up in a
    // comparison instead of going unnoticed.
    return "?";
}

// "0:Began" per listed touch, in list order: the frame as the game sees it.
std::string Listed() {
    std::string out;
    for (const Touch& t : Input::touches()) {
        if (!out.empty()) out += " ";
        out += std::to_string(t.fingerId) + ":" + Name(t.phase);
    }
    return out;
}

class TouchInputTest : public test::EngineTest {};

TEST_F(TouchInputTest, PhaseLifeCycleOverFrames) {
    // The events are stored as callables because they must run just before their own frame, not
    // while the table is being built.
    struct Frame {
        std::vector<std::function<void()>> inject;  // before the frame
        std::string expected;
    };
    // The lambdas capture these by reference, so both have to live until the loop below has run.
    const Vector2 a{100, 200}, b{300, 400};
    const Frame frames[] = {
        {{}, ""},
        {{[&] { InputInjector::Press(0, a); }}, "0:Began"},
        {{}, "0:Stationary"},
        {{[&] {
             InputInjector::Move(0, {110, 200});
         }},
         "0:Moved"},
        {{[&] { InputInjector::Press(1, b); }}, "0:Stationary 1:Began"},
        {{[&] {
              // Finger 1's event is injected before finger 0's, yet finger 0 is still listed
              // first: the list does not follow the order of the events. Ended is shown for one
              // frame, and the finger is gone in the next.
              InputInjector::Move(1, {300, 380});
          },
          [&] { InputInjector::Release(0); }},
         "0:Ended 1:Moved"},
        {{}, "1:Stationary"},
        {{[&] { InputInjector::Cancel(1); }}, "1:Canceled"},
        {{}, ""},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        // The rows share one running state, so the frame number in a failure message tells how far
        // the sequence got.
        SCOPED_TRACE("frame " + std::to_string(index++));
        for (const auto& inject : frame.inject) inject();
        Step();
        EXPECT_EQ(Listed(), frame.expected);
        EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::touches().size()));
    }
}

TEST_F(TouchInputTest, PositionsAndDeltas) {
    InputInjector::Press(3, {10, 10});
    Step();
    // GetTouch takes a place in the list, not a finger id: finger 3 is the only touch and
    // therefore at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(mathtest::Near(Input::GetTouch(0).deltaPosition, Vector2::zero()));
    // Two moves in one frame merge into one. The last position counts, and the delta is measured
    // from the previous frame: (25, 30) - (10, 10) = (15, 20).
    InputInjector::Move(3, {20, 10});
    InputInjector::Move(3, {25, 30});
    Step();
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_TRUE(mathtest::Near(t.position, {25, 30}));
    EXPECT_TRUE(mathtest::Near(t.deltaPosition, {15, 20}));
    Step();
    // The delta belongs to a single frame and falls back to zero when nothing moves.
    EXPECT_TRUE(mathtest::Near(Input::GetTouch(0).deltaPosition, Vector2::zero()));
    // Moving to where the finger already is does not count as a move.
    InputInjector::Move(3, {25, 30});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

// A tap injected within one frame still shows Began and Ended, and a finger reused at once is a new touch.
TEST_F(TouchInputTest, EventsForAFingerThatJustBeganWaitAFrame) {
    InputInjector::Press(0, {5, 5});
    InputInjector::Move(0, {9, 5});
    InputInjector::Release(0);
    InputInjector::Press(0, {50, 50});
    // Four events are queued, but this frame applies only the first press. Applying the rest as
    // well would hide Began from the game.
    Step();
    EXPECT_EQ(Listed(), "0:Began");
    EXPECT_TRUE(mathtest::Near(Input::GetTouch(0).position, {5, 5}));
    // A move and a release in one batch: the finger lifts where it moved to.
    Step();
    EXPECT_EQ(Listed(), "0:Ended");
    EXPECT_TRUE(mathtest::Near(Input::GetTouch(0).position, {9, 5}));
    EXPECT_TRUE(mathtest::Near(Input::GetTouch(0).deltaPosition, {4, 0}));
    // The second press had to wait too: in the frame before, the same finger was still being shown
    // as Ended.
    Step();
    EXPECT_EQ(Listed(), "0:Began");
    EXPECT_TRUE(mathtest::Near(Input::GetTouch(0).position, {50, 50}));
    Step();
    EXPECT_EQ(Listed(), "0:Stationary");
}

TEST_F(TouchInputTest, MultiTouchOffListsOnlyTheFirstFinger) {
    // The switch writes through to the engine's settings, as the next check shows.
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Engine().settings().multiTouchEnabled);
    InputInjector::Press(0, {1, 1});
    InputInjector::Press(1, {2, 2});
    Step();
    EXPECT_EQ(Listed(), "0:Began");
    // Finger 1 is down but not tracked, so its move must not show up in the list.
    InputInjector::Move(1, {3, 3});
    InputInjector::Release(0);
    Step();
    EXPECT_EQ(Listed(), "0:Ended");
    // The ignored finger stays ignored until it lifts; a new press after that is tracked.
    Step();
    // Finger 1 is still held, but it does not take over the free place when finger 0 lifts.
    EXPECT_EQ(Listed(), "");
    InputInjector::Release(1);
    InputInjector::Press(2, {4, 4});
    Step();
    EXPECT_EQ(Listed(), "2:Began");
}

TEST_F(TouchInputTest, PrimaryPointerFollowsTheFirstTouch) {
    EXPECT_FALSE(Input::GetMouseButton(0));
    InputInjector::Press(0, {40, 60});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // A touch acts as button 0 only.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(mathtest::Near(Input::mousePosition(), {40, 60, 0}));
    InputInjector::Move(0, {45, 70});
    Step();
    // Down holds for the frame of the press alone, while the finger remains on the screen.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    InputInjector::Release(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // In the frame of the release Up is true and the button already counts as not held.
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The pointer stays where the last touch was, even with no finger down.
    EXPECT_TRUE(mathtest::Near(Input::mousePosition(), {45, 70, 0}));
}

TEST_F(TouchInputTest, BadEventsAreLoggedAndIgnored) {
    ExpectErrors();
    // Neither finger was ever pressed, so these two calls account for both "not down" errors
    // counted below.
    InputInjector::Move(7, {1, 1});
    InputInjector::Release(8);
    InputInjector::Press(0, {1, 1});
    Step();
    InputInjector::Press(0, {2, 2});
    Step();
    // The second press is dropped as a whole: the finger neither begins again nor jumps to (2, 2),
    // or it would not read Stationary.
    EXPECT_EQ(Listed(), "0:Stationary");
    EXPECT_EQ(log.Count(engine::LogType::Error, "not down"), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "already down"), 1u);
    // One touch is listed, so 1 is the first index past the end. Unlike bad events, a bad index
    // throws.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// Touches are applied before Update, so a behaviour reads the press in the frame it lands.
class TouchReader final : public engine::Behaviour {
    ENGINE_TYPE(TouchReader, engine::Behaviour)

public:
    // Gets one entry per Update, so its length also tells how many frames the component has seen.
    std::vector<std::string> seen;

protected:
    void Update() override { seen.push_back(Listed()); }
};

TEST_F(TouchInputTest, InputSurvivesResetAndReachesUpdate) {
    InputInjector::Press(0, {1, 1});
    // Comes between the press and the Step, while the event is still waiting in the queue.
    engine::Reset();
    Step();
    EXPECT_EQ(Listed(), "");  // the reset dropped the queue, not the service
    auto* reader = engine::SceneObject::Create("Reader")->AddComponent<TouchReader>();
    InputInjector::Press(4, {1, 1});
    Step();
    InputInjector::Release(4);
    Step(2);
    // Three frames ran after the reader was created, one and then two, so there are three entries;
    // the last shows no touch because Ended lasts a single frame.
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"4:Began", "4:Ended", ""}));
}

}  // namespace
