/*
 * Drives two input fields with injected presses, typing and submits, and checks their focus, their
 * text and the order of their callbacks. SetUp builds both fields, whose listeners write into the
 * log behind test::Calls(); a test reads that log back with TakeCalls. Injected input is handled
 * at the next Step, so Type steps after injecting, while a test that injects by hand has to step
 * itself before it checks anything.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using engine::InputField;
using engine::InputInjector;
using engine::Vector2;

namespace {

// Two fields on a HUD: "A" at (100, 100)-(500, 200), "B" at (100, 500)-(500, 600); nothing at (900, 1500).
class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* hud = MakeCanvas("Hud");
        a = MakeField("A", hud->transform(), 100);
        b = MakeField("B", hud->transform(), 500);
        Step();
    }

    InputField* MakeField(const std::string& name, engine::Transform& parent, float y) {
        auto& object = MakeImage(name, parent, 100, y, 400, 100)->sceneObject();
        auto* field = object.AddComponent<InputField>();
        field->SetTextComponent(
            MakeImage(name + "Text", object.transform(), 0, 0, 400, 100)->sceneObject().AddComponent<engine::Text>());
        // The name is captured by value because the listener runs long after this call, when the
        // parameter no longer exists.
        field->onValueChanged().Add([name](const std::string& text) { test::Calls().push_back(name + " " + text); });
        field->onEndEdit().Add([name](const std::string& text) { test::Calls().push_back(name + " end " + text); });
        return field;
    }

    void Type(const std::string& text) {
        InputInjector::TypeText(text);
        Step();
    }

    InputField* a = nullptr;
    InputField* b = nullptr;
};

TEST_F(InputFieldTest, APressSelectsAFieldAndTheKeyboardTypesIntoItUntilSubmitted) {
    Tap(Vector2(150, 150));
    EXPECT_TRUE(a->isFocused());
    Type("12");
    Type("3");
    // A press on the field it types into keeps the selection.
    Tap(Vector2(450, 150));
    InputInjector::SubmitText();
    Step();
    EXPECT_FALSE(a->isFocused());
    EXPECT_EQ(a->text(), "123");
    EXPECT_EQ(a->textComponent()->text(), "123");
    // The two batches were typed in separate frames, so there are two change entries, each with
    // the whole text so far. The second tap adds no entry.
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"A 12", "A 123", "A end 123"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditing) {
    Tap(Vector2(150, 150));
    Type("x");
    Tap(Vector2(150, 550));
    EXPECT_TRUE(b->isFocused());
    Type("y");
    Tap(Vector2(900, 1500));  // on nothing at all
    EXPECT_FALSE(b->isFocused());
    // A's end entry stands before B's first change: the press on B closes A's editing before B
    // gets any text.
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"A x", "A end x", "B y", "B end y"}));
}

TEST_F(InputFieldTest, TextTypedInTheFrameOfThePressGoesToTheFieldJustPressed) {
    // Tap would step between the press and the text; injecting both before one Step puts them in
    // the same frame.
    InputInjector::Press(0, Vector2(150, 550));
    InputInjector::TypeText("7");
    Step();
    EXPECT_EQ(b->text(), "7");
}

TEST_F(InputFieldTest, TheCharacterLimitHoldsWhileTyping) {
    a->SetCharacterLimit(3);
    Tap(Vector2(150, 150));
    Type("12");
    // Two characters are already there, so one of these three still fits and "45" is dropped.
    Type("345");
    EXPECT_EQ(a->text(), "123");
}

TEST_F(InputFieldTest, KeyboardInputWithNoFieldSelectedIsIgnoredWithAWarning) {
    a->SetInteractable(false);
    Tap(Vector2(150, 150));
    EXPECT_FALSE(a->isFocused());
    Type("5");
    InputInjector::SubmitText();
    Step();
    EXPECT_EQ(a->text(), "");
    // One warning is for the typed "5" and one for the submit.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no input field selected"), 2u);
    EXPECT_TRUE(test::TakeCalls().empty());
}

}  // namespace
