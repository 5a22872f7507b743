/*
 * Taps a drop-down at screen positions and checks the open list, the chosen value, the caption and
 * what the listener heard. SetUp builds the screen by hand: a caption, a hidden template with one
 * item, and three options. A tap on the drop-down opens a list made from the template together
 * with a blocker object; choosing a row or disabling the drop-down removes both. Value changes and
 * probed pictures report into one shared call log, so an empty log shows that neither happened.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Objects.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using engine::Dropdown;
using engine::SceneObject;
using engine::Vector2;

namespace {

// A drop-down at (100, 1000)-(500, 1100) over three options. Its template, below it, holds one item 100 px high at
// the template's top, so the open list's rows are at y 900, 800 and 700 (bottom edges).
class DropdownTest : public uitest::UiTest {
public:
    // Runs before each test, and once more per case in the test of failing lists, so it has to set
    // every member afresh.
    void SetUp() override {
        UiTest::SetUp();
        hud = MakeCanvas("Hud");
        // A probed picture under the rows' place, and one elsewhere.
        MakeImage("Under", hud->transform(), 0, 650, 1080, 400, true);
        MakeImage("Elsewhere", hud->transform(), 700, 100, 200, 200, true);
        auto& object = MakeImage("Quality", hud->transform(), 100, 1000, 400, 100)->sceneObject();
        dropdown = object.AddComponent<Dropdown>();
        dropdown->SetCaptionText(
            MakeImage("Caption", object.transform(), 0, 0, 400, 100)->sceneObject().AddComponent<engine::Text>());
        auto& templ = MakeImage("Template", object.transform(), 0, -300, 400, 300)->sceneObject();
        auto& item = MakeImage("Item", templ.transform(), 0, 200, 400, 100)->sceneObject();
        itemToggle = item.AddComponent<engine::Toggle>();
        MakeImage("Label", item.transform(), 0, 0, 400, 100)->sceneObject().AddComponent<engine::Text>();
        // The template is a pattern and stays hidden, even while a list made from it is open.
        templ.SetActive(false);
        templateObject = &templ;
        dropdown->SetTemplate(&templ.GetComponent<engine::Image>()->rectTransform());
        dropdown->AddOptions({"Low", "Medium", "High"});
        dropdown->onValueChanged().Add([](int value) { test::Calls().push_back("value " + std::to_string(value)); });
        Step();
    }

    // The middle of a row: x is half way between 100 and 500, and Row(2) is y 750, inside the row
    // from 700 to 800.
    static Vector2 Row(int index) { return Vector2(300, 950 - 100.0f * static_cast<float>(index)); }

    // Reads the rows from the open list, so call it while the drop-down is expanded. The chosen
    // row gets " on" after its label.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto* toggle : dropdown->list()->GetComponentsInChildren<engine::Toggle>()) {
            rows.push_back(toggle->sceneObject().GetComponentInChildren<engine::Text>()->text() +
                           (toggle->isOn() ? " on" : ""));
        }
        return rows;
    }

    engine::Canvas* hud = nullptr;
    Dropdown* dropdown = nullptr;
    SceneObject* templateObject = nullptr;
    engine::Toggle* itemToggle = nullptr;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnAnItemChoosesItAndClosesIt) {
    // A screen of a higher order over the rows: the list is above it all the same.
    MakeImage("Popup", MakeCanvas("Popup", 5)->transform(), 0, 650, 1080, 300, true);
    dropdown->SetValue(1);
    // SetValue has just reported "value 1"; without this it would stand in front of the expected
    // "value 2".
    test::Calls().clear();
    Tap(Vector2(300, 1050));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Low", "Medium on", "High"}));
    EXPECT_FALSE(templateObject->activeSelf());
    // A Ref compares equal to null once its object is destroyed, so the check after the tap shows
    // the list is gone and not merely hidden.
    const engine::Ref<SceneObject> list(dropdown->list());

    Tap(Row(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText()->text(), "High");
    EXPECT_EQ(SceneObject::Find("Blocker"), nullptr);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"value 2"}));

    // Opening again has to mark the row of the new value, not the one marked before.
    Tap(Vector2(300, 1050));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Low", "Medium", "High on"}));
}

TEST_F(DropdownTest, ATapOutsideTheOpenListOnlyClosesIt) {
    // The first point lies on the probed picture "Elsewhere", the second on the drop-down itself.
    // A tap there must close the list without opening it again at once.
    for (const Vector2& outside : {Vector2(800, 200), Vector2(300, 1050)}) {
        Tap(Vector2(300, 1050));
        ASSERT_TRUE(dropdown->IsExpanded());
        Tap(outside);
        EXPECT_FALSE(dropdown->IsExpanded());
    }
    EXPECT_EQ(dropdown->value(), 0);
    // The blocker took those taps: nothing below the list saw one.
    EXPECT_TRUE(test::TakeCalls().empty());
}

TEST_F(DropdownTest, DisablingTheDropdownClosesItsList) {
    Tap(Vector2(300, 1050));
    dropdown->SetEnabled(false);
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(SceneObject::Find("Dropdown List"), nullptr);
    EXPECT_EQ(SceneObject::Find("Blocker"), nullptr);
}

TEST_F(DropdownTest, AListThatCannotBeMadeIsAnErrorAndNothingOpens) {
    ExpectErrors();
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*arrange)(DropdownTest&);
        const char* error;
    };
    // The second case destroys only the toggle; the item object stays, but without a toggle it
    // does not count as an item.
    const Case cases[] = {
        {"no template", [](DropdownTest& t) { t.dropdown->SetTemplate(nullptr); }, "no template"},
        {"no item", [](DropdownTest& t) { engine::Destroy(t.itemToggle); }, "holds no item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has spoilt its template, so each one starts from a new drop-down.
        SetUp();
        c.arrange(*this);
        Step();
        Tap(Vector2(300, 1050));
        EXPECT_FALSE(dropdown->IsExpanded());
        // Exactly one: a tap that fails is reported once.
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1u);
    }
}

TEST_F(DropdownTest, ANonInteractableDropdownDoesNotOpen) {
    dropdown->SetInteractable(false);
    Tap(Vector2(300, 1050));
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
