/*
 * Drives a fixed and a floating on-screen stick with injected touches and checks the knob's local
 * position, the element's visibility and the pressed state. MakeStick builds the element and ties
 * it to a controller and to the reader made in SetUp. Press and Lift then supply both inputs the
 * sticks work from: the injected finger, and the event that tells the reader a drag has begun or
 * ended. Touches are in screen pixels, so the expected knob values are plain differences from the
 * stick's origin.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/events/EventsManager.h"
#include "framework/ui/ScreensTestSupport.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/input/CommonInputUiControllerFixed.h"
#include "gameplay/input/CommonInputUiControllerFloating.h"
#include "gameplay/input/CommonInputUiElement.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::InputInjector;

// A stick on the screens manager's overlay canvas (screen pixels are world units): its element stands at (200, 300),
// with a background 200 pixels wide, so the knob reaches 100 pixels from the centre.
class CommonInputStickTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screens = std::make_unique<screenstest::ScreensWorld>();
        screens->Manager();
        canvas = screens->canvas->sceneObject().GetComponent<engine::RectTransform>();

        reader = SceneObject::Create("Input")->AddComponent<CommonInputReader>();
        // Press and Lift send these same two keys by hand; with any other key here the reader
        // would not hear of the drag.
        reader->_downEventKey = "GameDraggingStart";
        reader->_upEventKey = "GameDraggingEnd";
        Step();  // the canvas takes the screen's size
    }

    template <class Controller>
    Ref<Controller> MakeStick() {
        // Built switched off, so the element wakes with its fields set, as from content.
        Ref<SceneObject> elementObject = SceneObject::Create("Stick", &canvas->transform());
        elementObject->SetActive(false);
        element = elementObject->AddComponent<CommonInputUiElement>();
        Ref<engine::RectTransform> rect = elementObject->AddComponent<engine::RectTransform>();
        // With both anchors in the parent's zero corner, the anchored position counts from that
        // corner, which puts the element at (200, 300) in pixels.
        rect->SetAnchorMin(Vector2::zero());
        rect->SetAnchorMax(Vector2::zero());
        rect->SetAnchoredPosition(Vector2(200, 300));
        Ref<SceneObject> background = SceneObject::Create("Background", &elementObject->transform());
        Ref<engine::Image> image = background->AddComponent<engine::Image>();
        image->rectTransform().SetSizeDelta(Vector2(200, 200));
        Ref<SceneObject> knob = SceneObject::Create("Knob", &elementObject->transform());
        element->_rectTransform = rect;
        element->_stick = &knob->transform();
        element->_backgroundImage = image;
        elementObject->SetActive(true);

        Ref<Controller> stick = SceneObject::Create("Controller")->AddComponent<Controller>();
        stick->_inputUiElement = element;
        stick->_inputReader = reader;
        stick->Create();
        return stick;
    }

    Vector3 Knob() const { return element->_stick->localPosition(); }
    bool StickShown() const { return element->sceneObject().activeSelf(); }

    // The finger goes down and a frame runs before the event is sent, so the input already holds
    // the touch when the reader starts its drag.
    void Press(Vector2 at) {
        InputInjector::Press(0, at);
        Step();
        EventsManager::Instance().Send("GameDraggingStart");
    }
    void Lift() {
        InputInjector::Release(0);
        Step();
        EventsManager::Instance().Send("GameDraggingEnd");
    }

    std::unique_ptr<screenstest::ScreensWorld> screens;
    Ref<engine::RectTransform> canvas;
    Ref<CommonInputReader> reader;
    Ref<CommonInputUiElement> element;
};

TEST_F(CommonInputStickTest, AFixedStickPointsItsKnobTowardTheFingerWithinItsBackground) {
    Ref<CommonInputUiControllerFixed> stick = MakeStick<CommonInputUiControllerFixed>();
    stick->Show();
    EXPECT_TRUE(StickShown());
    EXPECT_FALSE(stick->IsInputPressed());

    Press({230, 340});
    EXPECT_TRUE(stick->IsInputPressed());
    // (230, 340) less the centre (200, 300) is (30, 40), 50 pixels long and so within the reach of
    // 100.
    EXPECT_EQ(Knob(), Vector3(30, 40, 0)) << "toward the touch, from where the stick was laid out";

    // The offset becomes (400, 0), four times the reach: its direction is kept and its length cut
    // to 100.
    InputInjector::Move(0, {600, 300});
    Step(2);
    EXPECT_EQ(Knob(), Vector3(100, 0, 0)) << "held at half the background's width";

    Lift();
    EXPECT_FALSE(stick->IsInputPressed());
    EXPECT_EQ(Knob(), Vector3::zero());

    stick->Hide();
    // The same touch and event started a drag earlier in this test, so the difference comes from
    // Hide.
    Press({230, 340});
    EXPECT_FALSE(reader->IsDrag()) << "a hidden stick's reader listens no more";
    EXPECT_EQ(Knob(), Vector3::zero());
}

TEST_F(CommonInputStickTest, AFloatingStickJumpsUnderTheFingerAndHidesWhenLiftedIfAskedTo) {
    Ref<CommonInputUiControllerFloating> stick = MakeStick<CommonInputUiControllerFloating>();
    stick->_shouldHide = true;
    stick->Show();
    EXPECT_FALSE(StickShown());

    Press({600, 900});
    EXPECT_TRUE(StickShown());
    EXPECT_EQ(element->transform().position().x, 600);
    EXPECT_EQ(element->transform().position().y, 900);
    // The origin is now the touch itself, so the offset is zero until the finger moves.
    EXPECT_EQ(Knob(), Vector3::zero());

    InputInjector::Move(0, {600, 860});
    Step(2);
    EXPECT_EQ(Knob(), Vector3(0, -40, 0)) << "the drag's direction and distance from its origin";

    Lift();
    EXPECT_FALSE(StickShown());

    stick->_shouldHide = false;
    // The lift left the element switched off, so this call itself has to switch it on.
    stick->SetIsInputPressed(false);
    EXPECT_TRUE(StickShown()) << "without _shouldHide the stick stays up";
}

}  // namespace
}  // namespace game
