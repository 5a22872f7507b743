/*
 * Checks the text measure, the mapping of letters to upper and lower case, and the way an input
 * field passes its text to a Text and to its listeners. The first two run tables of strings
 * against expected values, including non-Latin letters and broken UTF-8. Lengths are counted in
 * characters, not bytes, both for the measure and for the character limit.
 */
#include <string>

#include "UiTestSupport.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"

using engine::SceneObject;
using engine::Text;
using engine::TextCase;

namespace {

class TextTest : public uitest::UiTest {};

TEST_F(TextTest, PreferredSizeFollowsTheFixedMetric) {
    struct Case {
        std::string text;
        int fontSize;
        float lineSpacing;
        float width, height;
    };
    // A letter is half the font size wide, so "Level 5" is 7 * 10 = 70. In the third row the
    // longer line gives 4 * 5 = 20, and the closing line break opens a third line: 3 * 10 * 1.5 =
    // 45.
    const Case cases[] = {
        {"", 20, 1, 0, 0},
        {"Level 5", 20, 1, 70, 20},
        {"ab\nabcd\n", 10, 1.5f, 20, 45},
        // Two-byte letters count once; wide ideographs count a whole font size.
        {"Привет", 10, 1, 30, 10},
        {"日本", 10, 1, 20, 10},
        // A broken byte still takes a place, as a replacement glyph would.
        {"a\xFF", 10, 1, 10, 10},
    };
    auto* text = SceneObject::Create("Label")->AddComponent<Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        text->SetFontSize(c.fontSize);
        text->SetLineSpacing(c.lineSpacing);
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height);
    }
}

TEST_F(TextTest, CaseMappingCoversUnicodeLetters) {
    struct Case {
        std::string text, upper, lower;
    };
    // The sharp s stays as it is, since its usual capital form is two letters. A broken byte is
    // copied unchanged.
    const Case cases[] = {
        {"Level 5!", "LEVEL 5!", "level 5!"},
        {"Привет Ёж", "ПРИВЕТ ЁЖ", "привет ёж"},
        {"Straße Ça", "STRAßE ÇA", "straße ça"},
        {"Ωμέγα", "ΩΜΈΓΑ", "ωμέγα"},
        {"日本", "日本", "日本"},
        {"bad\xC3", "BAD\xC3", "bad\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextCase::ToUpper(c.text), c.upper);
        EXPECT_EQ(TextCase::ToLower(c.text), c.lower);
    }
}

TEST_F(TextTest, InputFieldReportsEverySetAndShowsItsText) {
    auto object = SceneObject::Create("Name");
    auto* field = object->AddComponent<engine::InputField>();
    auto* shown = object->AddComponent<Text>();
    field->SetTextComponent(shown);
    std::vector<std::string> changes;
    field->onValueChanged().Add([&](const std::string& value) { changes.push_back(value); });
    field->SetText("Ann");
    // Setting the same text again is still reported, hence "Ann" twice below.
    field->SetText("Ann");
    field->SetTextWithoutNotify("Bob");
    field->SetCharacterLimit(3);
    // Cut to three letters, which are six bytes; the listener gets the text after the cut.
    field->SetText("Жанна");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Ann", "Жан"}));
    EXPECT_EQ(shown->text(), "Жан");
}

}  // namespace
