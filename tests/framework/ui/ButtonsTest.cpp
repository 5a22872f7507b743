/*
 * Drives the button components through simulated touches and checks what comes out: event keys on
 * a recorded hub, click counts, game states or a transform's scale. The first fixture builds a
 * canvas with a drag area and a button over part of it, and a second fixture adds press feedback
 * to that same button. A gesture is put in with InputInjector and then needs Step calls before its
 * effect is read. Components tied to a screen are also taken through Create, Show and Hide by
 * hand, with a tap in each phase to show when they listen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/EventKeys.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/ui/UiElementsTestSupport.h"
#include "framework/ui/buttons/ButtonBase.h"
#include "framework/ui/buttons/ButtonClickListener.h"
#include "framework/ui/buttons/ButtonListener.h"
#include "framework/ui/buttons/ButtonPointerListener.h"
#include "framework/ui/buttons/DynamicScaleComponent.h"
#include "framework/ui/states/ChangeGameStateButton.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

using engine::InputInjector;
using engine::Vector2;
using Strings = std::vector<std::string>;

// Counts its clicks, so a test sees whether the screen's life cycle wired it.
class CountingButton : public ButtonBase {
    ENGINE_TYPE(CountingButton, ButtonBase)

public:
    void Click() override {
        ButtonBase::Click();
        ++clicks;
    }
    int clicks = 0;
};

// A game screen: a screen-wide drag area with the pointer listener, and a HUD button above it.
class ButtonsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the canvas and images are created inside
        // the world it prepares.
        UiTest::SetUp();
        hud = MakeCanvas("GameScreen");
        dragArea = MakeImage("DragArea", hud->transform(), 0, 0, 1080, 1920);
        auto* listener = dragArea->sceneObject().AddComponent<ButtonPointerListener>();
        uitest::SetField(*listener, "_downKey", std::string(EventKeys::GameDraggingStart));
        uitest::SetField(*listener, "_upKey", std::string(EventKeys::GameDraggingEnd));
        // The button is created after the drag area under the same parent, so it lies on top and
        // takes the presses where the two overlap.
        hudButton = MakeImage("PauseButton", hud->transform(), 900, 1700, 150, 150)
                        ->sceneObject()
                        .AddComponent<engine::Button>();
        // The recorder listens for just these three keys, so a test comparing the whole list also
        // proves that no other of the three was sent.
        hub = std::make_unique<uitest::HubRecorder>(
            std::vector<std::string_view>{EventKeys::GameDraggingStart, EventKeys::GameDraggingEnd, "Play"});
    }

    // The point lies 50 units in from the button's 900 and 1700 on each axis, well inside its 150
    // by 150 size. The drag area covers this point too, which makes the tap a test of which
    // graphic wins.
    void TapButton() { Tap(Vector2(950, 1750)); }

    // Spelled out instead of taken from EventKeys, so changing the text of a key fails the
    // comparisons here.
    static constexpr const char* Start = "GameDraggingStart";
    static constexpr const char* End = "GameDraggingEnd";
    engine::Canvas* hud = nullptr;
    engine::Image* dragArea = nullptr;
    engine::Button* hudButton = nullptr;
    std::unique_ptr<uitest::HubRecorder> hub;
};

TEST_F(ButtonsTest, PointerListenerSendsItsKeysForEveryDownAndUpOfItsGraphic) {
    struct Row {
        const char* gesture;
        std::vector<Vector2> fingers;
        Strings whileDown;
        Strings afterRelease;
    };
    // Keys are sent per finger, not per gesture: two fingers give two starts while down and two
    // ends after release. The button row expects nothing at all, because the press does not fall
    // through to the drag area below.
    const std::vector<Row> rows = {
        {"a tap on the drag area", {Vector2(500, 500)}, {Start}, {Start, End}},
        {"a tap on the HUD button, which takes the press", {Vector2(950, 1750)}, {}, {}},
        {"two fingers on the drag area",
         {Vector2(500, 500), Vector2(600, 600)},
         {Start, Start},
         {Start, Start, End, End}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gesture);
        // One recorder serves all rows, so keys left from the previous row would be counted in
        // this one.
        hub->keys.clear();
        // The index doubles as the finger id, which keeps the two simultaneous presses apart and
        // lets the release loop match them.
        for (size_t finger = 0; finger < row.fingers.size(); ++finger)
            InputInjector::Press(static_cast<int>(finger), row.fingers[finger]);
        Step(2);
        EXPECT_EQ(hub->keys, row.whileDown);
        for (size_t finger = 0; finger < row.fingers.size(); ++finger) InputInjector::Release(static_cast<int>(finger));
        Step(2);
        EXPECT_EQ(hub->keys, row.afterRelease);
    }
}

// The finger goes down on the drag area and comes up over the button. The end key is still
// expected, so the release belongs to the graphic that took the press, not to the one under the
// finger at the end. Without that a drag could start and not finish.
TEST_F(ButtonsTest, AReleaseOverAHudButtonStillEndsTheDrag) {
    InputInjector::Press(0, Vector2(500, 500));
    Step();
    InputInjector::Move(0, Vector2(950, 1750));
    Step();
    InputInjector::Release(0);
    Step();
    EXPECT_EQ(hub->keys, (Strings{Start, End}));
}

// Three identical taps are made: after Create only, while shown, and after Hide. Only the middle
// one may count, so the total is 1.
TEST_F(ButtonsTest, ButtonBaseClicksOnlyWhileItsScreenIsShown) {
    auto* button = hudButton->sceneObject().AddComponent<CountingButton>();
    button->Create();
    // The test assigns no button itself; Create has to find the one on the same object.
    ASSERT_EQ(button->button, hudButton);
    TapButton();
    button->Initialize(nullptr);
    button->Show();
    TapButton();
    button->Hide();
    TapButton();
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(ButtonsTest, ClickListenerSendsItsKeyWhileEnabled) {
    // The object is switched off while the fields are filled, so that the listener is enabled with
    // its key and button already in place.
    hudButton->sceneObject().SetActive(false);
    auto* listener = hudButton->sceneObject().AddComponent<ButtonClickListener>();
    uitest::SetField(*listener, "_key", std::string("Play"));
    uitest::SetField(*listener, "_button", Ref<engine::Button>(hudButton));
    hudButton->sceneObject().SetActive(true);
    TapButton();
    listener->SetEnabled(false);
    TapButton();
    EXPECT_EQ(hub->keys, Strings{"Play"});
}

TEST_F(ButtonsTest, AButtonWithoutItsButtonSaysSo) {
    ExpectErrors();
    // The object gets no engine button. Both Create and Show run on it, yet the message is
    // expected exactly once.
    auto* button = SceneObject::Create("Orphan", &hud->transform())->AddComponent<CountingButton>();
    button->Create();
    button->Show();
    EXPECT_EQ(log.Count(engine::LogType::Error, "CountingButton on 'Orphan': field 'button' is empty"), 1u);
}

TEST_F(ButtonsTest, ChangeGameStateButtonSetsItsStateWhileShown) {
    SceneObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    auto* button = hudButton->sceneObject().AddComponent<ChangeGameStateButton>();
    uitest::SetField(*button, "_button", Ref<engine::Button>(hudButton));
    uitest::SetField(*button, "_switchState", GameState::Shop);
    TapButton();
    // The tap before Show must leave the manager in its starting state, None.
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::None);
    button->Show();
    TapButton();
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Shop);
    // Moving to another state by hand makes a late reaction visible: if the button still listened
    // after Hide, the last tap would bring Shop back.
    GameStateManager::Instance()->SetGameState(GameState::Menu);
    button->Hide();
    TapButton();
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Menu);
}

// Press feedback on the HUD button: 0.8 while down, 1 when up, in real time.
class PressFeedbackTest : public ButtonsTest {
protected:
    // The scale component is added and filled while the object is inactive, so its first enabling
    // sees the target, both settings and the listener list.
    void SetUp() override {
        ButtonsTest::SetUp();
        SceneObject& object = hudButton->sceneObject();
        listener = object.AddComponent<ButtonListener>();
        object.SetActive(false);
        scale = object.AddComponent<DynamicScaleComponent>();
        DynamicVectorInfo down{0.2f, Vector3(0.8f, 0.8f, 1), engine::AnimationCurve::Linear(0, 0, 1, 1)};
        DynamicVectorInfo up{0.2f, Vector3::one(), engine::AnimationCurve::Linear(0, 0, 1, 1)};
        uitest::SetField(*scale, "_targetTransform", Ref<Transform>(&object.transform()));
        uitest::SetField(*scale, "_downScaleLocalSettings", down);
        uitest::SetField(*scale, "_upScaleLocalSettings", up);
        uitest::SetField(*scale, "_buttonListeners", std::vector<Ref<ButtonListener>>{listener});
        // Neither the down nor the up scale is 3, so reading 1 after activation proves that
        // enabling wrote the scale.
        object.transform().SetLocalScale(Vector3(3, 3, 3));
        object.SetActive(true);
    }

    float Scale() const { return hudButton->transform().localScale().x; }

    ButtonListener* listener = nullptr;
    DynamicScaleComponent* scale = nullptr;
};

TEST_F(PressFeedbackTest, EnablingStandsAtTheUpScale) {
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(scale->DownVectorInfo().TargetVector.x, 0.8f);
}

TEST_F(PressFeedbackTest, APressAnimatesWhileTheGameIsPaused) {
    // With the game clock stopped, an animation that ran on scaled time would stay where it
    // started.
    Time::SetTimeScale(0);
    InputInjector::Press(0, Vector2(950, 1750));
    // Thirty frames are enough for the animation to reach its end, so the exact target can be
    // compared.
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    InputInjector::Release(0);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

// No Release is injected here. Losing focus alone must bring the scale back to 1, and regaining it
// must not revive the old press.
TEST_F(PressFeedbackTest, LosingFocusReleasesThePress) {
    InputInjector::Press(0, Vector2(950, 1750));
    Step(30);
    ASSERT_FLOAT_EQ(Scale(), 0.8f);
    Engine().SetFocused(false);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Engine().SetFocused(true);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(PressFeedbackTest, DisablingKillsThePressAndStandsUp) {
    InputInjector::Press(0, Vector2(950, 1750));
    // Three frames leave the press animation under way, so disabling has something to stop.
    Step(3);
    scale->SetEnabled(false);
    // Read without a step in between: the up scale is set at once, not animated. The 30 frames
    // that follow show that the stopped animation does not write to the transform again.
    EXPECT_FLOAT_EQ(Scale(), 1);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace game
