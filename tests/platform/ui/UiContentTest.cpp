/*
 * Loads UI templates from JSON text and checks that their fields reach the components. Load writes
 * the text to a file in a temporary folder, points the engine's resources at that folder and loads
 * the template by name. One test then instantiates the template under a canvas and taps its
 * button; the other reads the replaced values straight from the template and looks for the logged
 * reports.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include "UiTestSupport.h"
#include "platform/content/FileResources.h"
#include "platform/content/Resources.h"
#include "platform/core/Objects.h"
#include "platform/math/MathTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/TempDirectory.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

namespace {

class UiContentTest : public uitest::UiTest {
protected:
    Ref<SceneObject> Load(const char* text) {
        std::filesystem::create_directories(folder.path() / "Resources");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(folder.path() / "Resources" / "Panel.template") << text;
        Engine().SetResources(std::make_unique<engine::FileResources>(folder.path()));
        // The name has neither the folder "Resources" nor the extension; both belong to where the
        // file is stored.
        return engine::Resources::Load<SceneObject>("Panel");
    }

    test::TempDirectory folder{"ui-content"};
};

TEST_F(UiContentTest, ATemplatedButtonIsPlacedByItsAnchorsAndPressed) {
    Canvas* canvas = MakeCanvas("Canvas");
    Ref<SceneObject> panel = Load(R"({
        "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
        "children": [{"name": "Play", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                 "sizeDelta": [300, 100], "anchoredPosition": [0, 50]}},
            {"type": "Image", "fields": {"color": "#FF8800"}},
            {"type": "Button", "fields": {"interactable": true}}
        ]}]
    })");
    ASSERT_TRUE(panel);
    // The panel's anchors span the whole parent with no size delta, so it fills the canvas and the
    // button's numbers are screen pixels.
    auto copy = engine::Instantiate(*panel, &canvas->transform());
    auto* play = copy->transform().Find("Play")->sceneObject().GetComponent<engine::Button>();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(mathtest::Near(play->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, 50)));
    int clicks = 0;
    play->onClick().Add([&] { ++clicks; });
    // The button is 300 wide around x = 540 and reaches from y = 50 to 150, so this tap hits it
    // and the next one, at y = 20, passes 30 below.
    Tap(Vector2(540, 100));
    Tap(Vector2(540, 20));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiContentTest, BadValuesAreReportedAndReplaced) {
    ExpectErrors();
    Ref<SceneObject> panel = Load(R"({
        "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": ["NaN", 10]}},
            {"type": "Canvas", "fields": {"scaleFactor": -1}},
            {"type": "CanvasGroup", "fields": {"alpha": 2}}
        ],
        "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"fontSize": -3, "text": "Hi"}}]}]
    })");
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->GetComponent<Canvas>()->scaleFactor(), 1);
    // An alpha of 2 ends up at 1, the near end of its range.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 1);
    // One bad number costs the whole pair: the valid 10 is replaced as well.
    EXPECT_TRUE(mathtest::Near(panel->GetComponent<RectTransform>()->sizeDelta(), Vector2(100, 100)));
    // A negative font size becomes 0, not the size a new Text starts with.
    EXPECT_EQ(panel->transform().Find("Label")->sceneObject().GetComponent<engine::Text>()->fontSize(), 0);
    EXPECT_TRUE(log.Contains("scale factor must be positive"));
    EXPECT_TRUE(log.Contains("alpha 2.000000 is outside 0..1"));
    EXPECT_TRUE(log.Contains("sizeDelta must be finite"));
    EXPECT_TRUE(log.Contains("font size -3 is negative"));
}

}  // namespace
