/*
 * Injects finger presses, moves and releases and compares the ordered events that probed images
 * receive with the expected list. The first test sends one press at the same point through a table
 * of screens, covering the drag threshold, blockers, canvas order and groups. Later tests look at
 * what buttons, a toggle, a drop-down and a second finger make of such input. Input is handled in
 * Step, so actions that should be seen apart need a Step between them.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::Color;
using engine::GraphicRaycaster;
using engine::Image;
using engine::InputInjector;
using engine::SceneObject;
using engine::Vector2;

namespace {

class EventSystemTest : public uitest::UiTest {
public:
    // A HUD canvas with the probed image "A" at (100, 100)-(300, 300).
    void Build() {
        hud = MakeCanvas("Hud");
        a = MakeImage("A", hud->transform(), 100, 100, 200, 200, true);
    }
    // Covers the 1080 x 1920 screen and is not probed, so it can block a press but never adds a
    // call to the log.
    Image* FullScreen(const std::string& name, Canvas& canvas) {
        return MakeImage(name, canvas.transform(), 0, 0, 1080, 1920);
    }

    Canvas* hud = nullptr;
    Image* a = nullptr;
};

// One row of the pointer table. The screen from Build is changed by arrange, then a finger goes
// down, whilePressed runs, and the finger is released or cancelled.
struct PointerCase {
    const char* name;
    std::function<void(EventSystemTest&)> arrange;
    // Fingers between the press at (150, 150) and the release.
    std::function<void(EventSystemTest&)> whilePressed;
    // The complete list in order; an empty one means that no probed image heard anything.
    std::vector<std::string> expected;
    // Has a default so that rows may leave it out; true ends the touch with Cancel instead of
    // Release.
    bool cancel = false;
};

TEST_F(EventSystemTest, PointerRules) {
    const auto nothing = [](EventSystemTest&) {};
    const std::vector<std::string> tap = {"A.down", "A.up", "A.click"};
    const std::vector<PointerCase> cases = {
        {"a tap on a handler gives down, up, click", nothing, nothing, tap},
        {"a release elsewhere gives no click",
         nothing,
         [](EventSystemTest& t) {
             // Leaving the image also crosses the drag threshold. The image that took the press
             // still gets the drag, up and end-drag, though the finger is no longer over it.
             InputInjector::Move(0, Vector2(900, 900));
             t.Step();
         },
         {"A.down", "A.beginDrag", "A.drag", "A.up", "A.endDrag"}},
        {"a move within the drag threshold still clicks", nothing,
         [](EventSystemTest& t) {
             // 5 px along both axes is a distance of about 7.1 px, below the 10 px at which a drag
             // begins.
             InputInjector::Move(0, Vector2(155, 155));
             t.Step();
         },
         tap},
        {"9 px is within the drag threshold", nothing,
         [](EventSystemTest& t) {
             InputInjector::Move(0, Vector2(159, 150));
             t.Step();
         },
         tap},
        {"at 10 px the drag begins; a release over the press object sends up, click, then end-drag",
         nothing,
         [](EventSystemTest& t) {
             // The threshold itself counts as a drag. The point is still inside "A" (100 to 300),
             // so the click comes too, and it comes before the end-drag; DraggableButton below
             // depends on that order.
             InputInjector::Move(0, Vector2(160, 150));
             t.Step();
         },
         {"A.down", "A.beginDrag", "A.drag", "A.up", "A.click", "A.endDrag"}},
        {"a cancelled touch gives no click", nothing, nothing, {"A.down", "A.up"}, true},
        {"a blocker above swallows the press though nothing handles it",
         [](EventSystemTest& t) { t.FullScreen("Blocker", *t.MakeCanvas("Top", 1)); },
         nothing,
         {}},
        {"a blocker of alpha 0 still swallows it",
         [](EventSystemTest& t) {
             Canvas* top = t.MakeCanvas("Top", 1);
             // Made invisible twice, by its own colour and by the group. Being unseen does not
             // take an image out of the hit test.
             t.FullScreen("Blocker", *top)->SetColor(Color(1, 1, 1, 0));
             top->sceneObject().AddComponent<CanvasGroup>()->SetAlpha(0);
         },
         nothing,
         {}},
        {"a blocker with raycast off lets it through",
         [](EventSystemTest& t) { t.FullScreen("Blocker", *t.MakeCanvas("Top", 1))->SetRaycastTarget(false); }, nothing,
         tap},
        {"a blocker under a group that does not block raycasts lets it through",
         [](EventSystemTest& t) {
             Canvas* top = t.MakeCanvas("Top", 1);
             t.FullScreen("Blocker", *top);
             // The switch on the group reaches the images below it, although the blocker itself is
             // still a raycast target.
             top->sceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         nothing, tap},
        {"a blocker on a disabled canvas lets it through",
         [](EventSystemTest& t) {
             Canvas* top = t.MakeCanvas("Top", 1);
             t.FullScreen("Blocker", *top);
             top->SetEnabled(false);
         },
         nothing, tap},
        {"a blocker behind a disabled raycaster lets it through",
         [](EventSystemTest& t) {
             Canvas* top = t.MakeCanvas("Top", 1);
             t.FullScreen("Blocker", *top);
             // The canvas stays enabled here; losing its raycaster is enough to take its images
             // out of the hit test.
             top->GetComponent<GraphicRaycaster>()->SetEnabled(false);
         },
         nothing, tap},
        {"a canvas of lower sorting order made later stays below",
         [](EventSystemTest& t) { t.MakeImage("B", t.MakeCanvas("Low", -1)->transform(), 0, 0, 400, 400, true); },
         nothing, tap},
        {"a canvas of higher sorting order is above",
         [](EventSystemTest& t) { t.MakeImage("B", t.MakeCanvas("High", 2)->transform(), 0, 0, 400, 400, true); },
         nothing,
         {"B.down", "B.up", "B.click"}},
        {"a later sibling is above",
         [](EventSystemTest& t) { t.MakeImage("B", t.hud->transform(), 0, 0, 400, 400, true); },
         nothing,
         {"B.down", "B.up", "B.click"}},
        {"a nested canvas draws in its parent's hierarchy order",
         [](EventSystemTest& t) {
             // The order of 5 would win on a canvas of its own. Nested, the canvas counts by its
             // place in the hierarchy.
             Canvas* nested = t.MakeCanvas("Nested", 5, &t.hud->transform());
             // First among the siblings means below "A". Left as the last sibling it would be
             // above, like the later sibling in the row before.
             nested->transform().SetSiblingIndex(0);
             t.MakeImage("B", nested->transform(), 0, 0, 400, 400, true);
         },
         nothing, tap},
        {"an event goes up the parents to the first handler",
         [](EventSystemTest& t) { t.MakeImage("Icon", t.a->transform(), 0, 0, 50, 50); }, nothing, tap},
        {"the press object's canvas switched off: up and drag still reach it, no click",
         nothing,
         [](EventSystemTest& t) {
             // With the canvas off the image can't be hit any more, but events after the press go
             // to the object that took it. The move of 250 px passes the threshold, so a drag
             // begins as well.
             t.hud->SetEnabled(false);
             InputInjector::Move(0, Vector2(150, 400));
             t.Step();
         },
         {"A.down", "A.beginDrag", "A.drag", "A.up", "A.endDrag"}},
        {"a group that is not interactable stops the click only",
         [](EventSystemTest& t) { t.hud->sceneObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         nothing,
         {"A.down", "A.up"}},
        {"a group that ignores its parents is interactable on its own",
         [](EventSystemTest& t) {
             // The parent group would stop the click, as in the row above. The group on "A"
             // ignores it and is itself interactable, so the click comes through.
             t.hud->sceneObject().AddComponent<CanvasGroup>()->SetInteractable(false);
             t.a->sceneObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         nothing, tap},
        {"a disabled group counts for nothing",
         [](EventSystemTest& t) {
             auto* group = t.hud->sceneObject().AddComponent<CanvasGroup>();
             group->SetInteractable(false);
             // The group still says "not interactable", but a disabled one is passed over.
             group->SetEnabled(false);
         },
         nothing, tap},
        {"an inactive event system object takes no input",
         [](EventSystemTest&) { SceneObject::Find("EventSystem")->SetActive(false); },
         nothing,
         {}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has called this once already; calling it again gives each row a new
        // screen without the changes of the last one.
        SetUp();
        Build();
        c.arrange(*this);
        Step();
        InputInjector::Press(0, Vector2(150, 150));
        Step();
        // Rows that move the finger call Step themselves, so the move is handled in a frame before
        // the release.
        c.whilePressed(*this);
        c.cancel ? InputInjector::Cancel(0) : InputInjector::Release(0);
        Step();
        // Compares the whole list, so a surplus event or a wrong order fails as surely as a
        // missing one.
        EXPECT_EQ(test::TakeCalls(), c.expected);
    }
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndListenersLeaveByIdentity) {
    Build();
    auto* button = a->sceneObject().AddComponent<engine::Button>();
    // Two objects of one type with the same method, so that Remove has to look at the object as
    // well as the method.
    struct Listener {
        int clicks = 0;
        void Click() { ++clicks; }
    } first, second;
    button->onClick().Add(&first, &Listener::Click);
    button->onClick().Add(&second, &Listener::Click);
    Tap(Vector2(150, 150));
    // The first tap reaches both listeners, the second tap only the second one, and the third
    // neither, as the button is off by then: 1 and 2 clicks.
    button->onClick().Remove(&first, &Listener::Click);
    Tap(Vector2(150, 150));
    button->SetInteractable(false);
    Tap(Vector2(150, 150));
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 2);
}

// A draggable button (as a floating menu button is): it stops being pressable when its drag begins and is pressable
// again at the drag's end, so a drag released over it moves it and never clicks it, since the click comes before
// the end-drag; a tap still clicks.
class DraggableButton final : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
    ENGINE_TYPE(DraggableButton, engine::Behaviour)

public:
    // Needs a Button on the same object; the result of GetComponent is used without a check.
    void OnBeginDrag(engine::PointerEventData&) override { GetComponent<engine::Button>()->SetInteractable(false); }
    void OnDrag(engine::PointerEventData& data) override {
        // The delta is a step, not a position, so it is added to where the object stands now.
        transform().SetPosition(transform().position() + engine::Vector3(data.delta.x, data.delta.y, 0));
    }
    // Must stay in the end-drag: turned on any earlier, the button would take the click that
    // precedes it.
    void OnEndDrag(engine::PointerEventData&) override { GetComponent<engine::Button>()->SetInteractable(true); }
};

TEST_F(EventSystemTest, ADragThatEndsOverAButtonThatStoppedBeingPressableMovesItWithoutAClick) {
    Build();
    auto* button = a->sceneObject().AddComponent<engine::Button>();
    a->sceneObject().AddComponent<DraggableButton>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    InputInjector::Press(0, Vector2(150, 150));
    Step();
    // A move of (50, 30) is about 58 px, so the drag begins and takes the button along to (150,
    // 130)-(350, 330). The finger is then still over it, which is the case where a click could
    // follow.
    InputInjector::Move(0, Vector2(200, 180));
    Step();
    InputInjector::Release(0);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(a->rectTransform().anchoredPosition(), Vector2(150, 130));
    // Inside the button's new place. The click shows that the end of the drag made it pressable
    // again.
    Tap(Vector2(250, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ToggleReportsOnlyRealChanges) {
    Build();
    auto* toggle = a->sceneObject().AddComponent<engine::Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged().Add([&](bool on) { changes.push_back(on); });
    // The toggle starts on, so this changes nothing and is not reported. The tap turns it off
    // (first false), SetIsOn(false) is no change, the silent call turns it on, and the last tap
    // turns it off (second false).
    toggle->SetIsOn(true);
    Tap(Vector2(150, 150));
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    Tap(Vector2(150, 150));
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(EventSystemTest, DropdownReportsOnlyRealChangesAndShowsItsChoice) {
    // Needs no canvas, as nothing is tapped: values are set from code.
    auto object = SceneObject::Create("Quality");
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    auto* caption = object->AddComponent<engine::Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> changes;
    dropdown->onValueChanged().Add([&](int value) { changes.push_back(value); });
    dropdown->AddOptions({"Low", "Medium", "High"});
    dropdown->SetValue(0);
    // Out of range for three options. It is never reported as 7, and together with the call for 2
    // it yields a single report of 2.
    dropdown->SetValue(7);
    dropdown->SetValue(2);
    // Silent for listeners, yet the caption still follows: "Medium" is option 1.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Medium");
    // Without options the value falls back to 0 and the caption is emptied, so no old choice stays
    // visible.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(EventSystemTest, TwoFingersPressTwoObjectsWithMultiTouch) {
    Build();
    MakeImage("B", hud->transform(), 500, 500, 200, 200, true);
    InputInjector::Press(0, Vector2(150, 150));
    InputInjector::Press(1, Vector2(550, 550));
    Step();
    // The finger that came down last goes up first. Each finger keeps its own pressed object, so
    // "B" gets its click while "A" is still held.
    InputInjector::Release(1);
    Step();
    InputInjector::Release(0);
    Step();
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"A.down", "B.down", "B.up", "B.click", "A.up", "A.click"}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersRun) {
    // The logged error is part of this test and must not make it fail.
    ExpectErrors();
    Build();
    auto* button = a->sceneObject().AddComponent<engine::Button>();
    // The button and the probe sit on the same object. "A.click" in the log shows that the
    // throwing listener does not keep the event from the probe.
    button->onClick().Add([] { throw std::runtime_error("boom"); });
    Tap(Vector2(150, 150));
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"A.down", "A.up", "A.click"}));
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
