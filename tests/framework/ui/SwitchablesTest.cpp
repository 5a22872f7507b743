/*
 * Checks UI elements that swap colours, sprites, strings or button states between an on and an off
 * setting, a toggle button driven by a state query, and a hint that disappears while the input is
 * pressed. Fields are filled by name through uitest::SetField, in place of authored content,
 * before the element is used. In the toggle tests a tap runs the click callback, then the query is
 * read again and its answer goes through a group to the icon. The input tests fire a fake reader's
 * events by hand and count frames, 60 to the second, to check the delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/UiElementsTestSupport.h"
#include "framework/ui/switchables/SwitchableByInputUiElement.h"
#include "framework/ui/switchables/SwitchableUiButton.h"
#include "framework/ui/switchables/SwitchableUiButtonElement.h"
#include "framework/ui/switchables/SwitchableUiGroupElement.h"
#include "framework/ui/switchables/SwitchableUiImageElement.h"
#include "framework/ui/switchables/SwitchableUiTextElement.h"
#include "framework/ui/switchables/UiSeams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::Vector2;

// Neither colour is white, the colour an image starts with, so an image left alone can be told
// from one switched on or off.
const Color kOn(0, 1, 0, 1);
const Color kOff(1, 0, 0, 1);

class SwitchablesTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Settings");
        onSprite = DataAsset::Create<engine::Sprite>();
        offSprite = DataAsset::Create<engine::Sprite>();
    }

    // An image element of the given type; the image starts white with no sprite.
    SwitchableUiImageElement* ImageElement(int type, engine::Image*& image) {
        // The image reaches from 0 to 100 on both axes, so the toggle tests' tap at (50, 50) lands
        // on it. It is also handed back through the reference parameter.
        image = MakeImage("Icon", canvas->transform(), 0, 0, 100, 100);
        auto* element = image->sceneObject().AddComponent<SwitchableUiImageElement>();
        uitest::SetField(*element, "_image", Ref<engine::Image>(image));
        // The type comes in as a plain int so that a test can pass combined bits such as 3.
        uitest::SetField(*element, "_type", static_cast<SwitchableUiImageElement::SwitchType>(type));
        uitest::SetField(*element, "_enableColor", kOn);
        uitest::SetField(*element, "_disableColor", kOff);
        // The sprites are set for every type, so an unchanged sprite shows that the type held the
        // switch back, not that there was nothing to switch to.
        element->SetupCustomSprites(onSprite, offSprite);
        return element;
    }

    engine::Canvas* canvas = nullptr;
    Ref<engine::Sprite> onSprite;
    Ref<engine::Sprite> offSprite;
};

TEST_F(SwitchablesTest, ImageElementSwitchesWhatItsTypeBitsSay) {
    struct Row {
        int type;
        bool switchesColor;
        bool switchesSprite;
    };
    // Bit 1 stands for the colour and bit 2 for the sprite. For type 2, switching off leaves the
    // image white and gives it offSprite; for type 3 it turns red as well. Each row makes a new
    // image, so nothing carries over.
    for (const Row& row : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true}}) {
        SCOPED_TRACE(row.type);
        engine::Image* image = nullptr;
        SwitchableUiImageElement* element = ImageElement(row.type, image);
        element->SwitchActivity(false);
        EXPECT_EQ(image->color(), row.switchesColor ? kOff : Color::white());
        EXPECT_EQ(image->sprite(), row.switchesSprite ? offSprite.Get() : nullptr);
        element->SwitchActivity(true);
        EXPECT_EQ(image->color(), row.switchesColor ? kOn : Color::white());
        EXPECT_EQ(image->sprite(), row.switchesSprite ? onSprite.Get() : nullptr);
    }
}

TEST_F(SwitchablesTest, TextElementSwitchesColourAndString) {
    auto object = SceneObject::Create("Label", &canvas->transform());
    auto* text = object->AddComponent<engine::Text>();
    auto* element = object->AddComponent<SwitchableUiTextElement>();
    uitest::SetField(*element, "_text", Ref<engine::Text>(text));
    // 3 sets both bits, so the colour and the string switch together.
    uitest::SetField(*element, "_type", static_cast<SwitchableUiTextElement::SwitchType>(3));
    uitest::SetField(*element, "_enableColor", kOn);
    uitest::SetField(*element, "_disableColor", kOff);
    uitest::SetField(*element, "_enableText", std::string("ON"));
    uitest::SetField(*element, "_disableText", std::string("OFF"));
    element->SwitchActivity(false);
    EXPECT_EQ(text->text(), "OFF");
    EXPECT_EQ(text->color(), kOff);
    element->SwitchActivity(true);
    EXPECT_EQ(text->text(), "ON");
    EXPECT_EQ(text->color(), kOn);
}

TEST_F(SwitchablesTest, ButtonElementSwitchesWhatItsTypeNames) {
    using Type = SwitchableUiButtonElement::SwitchType;
    struct Row {
        Type type;
        bool enabled, interactable, active;  // after SwitchActivity(false)
    };
    // These types are single choices, not bits: each row but None has one false value, the
    // property that its type turns off.
    for (const Row& row : {Row{Type::None, true, true, true}, Row{Type::Enabling, false, true, true},
                           Row{Type::Interactable, true, false, true}, Row{Type::Activity, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        auto* button =
            MakeImage("Button", canvas->transform(), 0, 0, 100, 100)->sceneObject().AddComponent<engine::Button>();
        // The switch sits on its own object, so the Activity row, which deactivates the button's
        // object, does not deactivate the switch too.
        auto* element = SceneObject::Create("Switch", &canvas->transform())->AddComponent<SwitchableUiButtonElement>();
        uitest::SetField(*element, "_button", Ref<engine::Button>(button));
        uitest::SetField(*element, "_switchType", row.type);
        element->SwitchActivity(false);
        EXPECT_EQ(button->enabled(), row.enabled);
        EXPECT_EQ(button->interactable(), row.interactable);
        EXPECT_EQ(button->sceneObject().activeSelf(), row.active);
        element->SwitchActivity(true);
        EXPECT_TRUE(button->enabled() && button->interactable() && button->sceneObject().activeSelf());
    }
}

// A sound toggle: the button flips a setting the toggle only reads.
class ToggleTest : public SwitchablesTest {
protected:
    void SetUp() override {
        SwitchablesTest::SetUp();
        engine::Image* image = nullptr;
        // Type 1 switches the colour alone, so the toggle's state can be read from the icon's
        // colour.
        SwitchableUiImageElement* icon = ImageElement(1, image);
        auto* group = SceneObject::Create("Visuals", &canvas->transform())->AddComponent<SwitchableUiGroupElement>();
        uitest::SetField(*group, "_switchableUiElements", std::vector<Ref<SwitchableUiElementBase>>{icon});
        iconImage = image;
        button = image->sceneObject().AddComponent<engine::Button>();
        toggle = image->sceneObject().AddComponent<SwitchableUiButton>();
        label = SceneObject::Create("Label", &canvas->transform())->AddComponent<engine::Text>();
        uitest::SetField(*toggle, "_button", Ref<engine::Button>(button));
        // The toggle knows just the group, and the group passes the state on to the icon.
        uitest::SetField(*toggle, "_switchableUiElement", Ref<SwitchableUiElementBase>(group));
        uitest::SetField(*toggle, "_text", Ref<engine::Text>(label));
        uitest::SetField(*toggle, "_enabledText", std::string("Sound on"));
        uitest::SetField(*toggle, "_disabledText", std::string("Sound off"));
        uitest::SetField(*toggle, "_enabledColor", kOn);
        uitest::SetField(*toggle, "_disabledColor", kOff);
    }

    engine::Image* iconImage = nullptr;
    engine::Button* button = nullptr;
    SwitchableUiButton* toggle = nullptr;
    engine::Text* label = nullptr;
    bool soundOn = true;
    int clicks = 0;
};

TEST_F(ToggleTest, ShowsTheQueriedStateAndRefreshesAfterEachClick) {
    toggle->Initialize(
        [this] {
            soundOn = !soundOn;
            ++clicks;
        },
        [this] { return soundOn; });
    // A later Initialize without a callback must not drop the first one or its query: the tap
    // below still flips the setting and the label still follows.
    toggle->Initialize(nullptr);
    toggle->Show();
    EXPECT_EQ(label->text(), "Sound on");
    EXPECT_EQ(iconImage->color(), kOn);
    // The callback runs before the query is read: soundOn turns false, clicks becomes 1, and the
    // label and icon then take the off look.
    Tap(Vector2(50, 50));
    EXPECT_EQ(label->text(), "Sound off");
    EXPECT_EQ(label->color(), kOff);
    EXPECT_EQ(iconImage->color(), kOff);
    toggle->Hide();
    // Once hidden, the toggle no longer answers taps, so clicks stays at 1.
    Tap(Vector2(50, 50));
    EXPECT_EQ(clicks, 1);
    soundOn = true;  // changed elsewhere while hidden: the next show tells it
    toggle->Show();
    EXPECT_EQ(label->text(), "Sound on");
}

TEST_F(ToggleTest, WithoutAQueryAClickRunsTheCallbackAndKeepsTheVisual) {
    toggle->Initialize([this] { ++clicks; }, nullptr);
    // This differs from both configured strings, so the last check would notice if Show or the
    // click wrote either of them.
    label->SetText("as authored");
    toggle->Show();
    Tap(Vector2(50, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(label->text(), "as authored");
}

// Stands in for the level's touch reader.
class FakeReader : public Behaviour, public IInputReader {
    ENGINE_TYPE(FakeReader, Behaviour)

public:
    void Initialize() override { calls.push_back("Initialize"); }
    void Dispose() override { calls.push_back("Dispose"); }
    Event<Vector2>& OnPointerDownEvent() override { return down; }
    Event<>& OnPointerUpEvent() override { return up; }

    Event<Vector2> down;
    Event<> up;
    std::vector<std::string> calls;
};

class SwitchableByInputTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        reader = SceneObject::Create("InputReader")->AddComponent<FakeReader>();
        // Must be in place before Show, which is when the element asks for its reader.
        UiSeams::inputReader = [this](const SwitchableByInputUiElement&) { return Ref<IInputReader>(reader); };
        hint = SceneObject::Create("Hint");
        element = SceneObject::Create("HintSwitch")->AddComponent<SwitchableByInputUiElement>();
        // The hint is a separate object, so hiding it leaves the element's own object active to
        // wait out the delay.
        uitest::SetField(*element, "_rootObject", Ref<SceneObject>(hint.Get()));
        uitest::SetField(*element, "_delayToShow", 1.0f);
        uitest::SetField(*element, "_shouldShowOnDefault", true);
        element->Show();
    }

    bool Shown() const { return hint->activeSelf(); }

    FakeReader* reader = nullptr;
    Ref<SceneObject> hint;
    SwitchableByInputUiElement* element = nullptr;
};

TEST_F(SwitchableByInputTest, HidesWhileTheFingerIsDownAndShowsADelayAfterTheLastRelease) {
    EXPECT_TRUE(Shown());
    reader->down.Invoke(Vector2(10, 10));
    EXPECT_FALSE(Shown());
    reader->up.Invoke();
    Step(30);  // half the delay
    // A new press drops the pending show. If the first release still counted, the hint would be
    // back after 1 s, before the check at 1.25 s.
    reader->down.Invoke(Vector2(10, 10));
    reader->up.Invoke();
    Step(45);  // 1.25 s after the first release, 0.75 s after the second
    EXPECT_FALSE(Shown());
    // 45 + 20 = 65 frames, about 1.08 s after the second release, just past the delay.
    Step(20);
    EXPECT_TRUE(Shown());
}

TEST_F(SwitchableByInputTest, TheDelayIsGameTime) {
    reader->down.Invoke(Vector2(10, 10));
    reader->up.Invoke();
    Time::SetTimeScale(0);
    // Two seconds of frames pass, but no game time, so the delay has not moved on. The 70 frames
    // at normal speed, about 1.17 s, then complete it.
    Step(120);
    EXPECT_FALSE(Shown());
    Time::SetTimeScale(1);
    Step(70);
    EXPECT_TRUE(Shown());
}

TEST_F(SwitchableByInputTest, HideLetsGoOfTheReaderAndStopsThePendingShow) {
    reader->down.Invoke(Vector2(10, 10));
    reader->up.Invoke();
    element->Hide();
    // The element has let go of the reader's events, so this press does nothing. The 120 frames
    // that follow are twice the delay, enough for a show left pending to appear.
    reader->down.Invoke(Vector2(10, 10));
    Step(120);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(reader->calls, (std::vector<std::string>{"Initialize", "Dispose"}));
    EXPECT_EQ(reader->down.count(), 0u);
}

TEST_F(SwitchableByInputTest, WithoutAReaderItWarnsAndStillTakesItsDefault) {
    // The set-up has already shown the element with a reader, so it is hidden first to make the
    // next Show look for one again.
    element->Hide();
    UiSeams::inputReader = nullptr;
    // Switched off by hand, so that a visible hint proves that Show applied the default.
    hint->SetActive(false);
    element->Show();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "HintSwitch': no input reader"), 1u);
    element->Hide();
}

}  // namespace
}  // namespace game
