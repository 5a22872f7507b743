/*
 * Presses buttons through the interface's event system and reads the vibrator's record to see
 * which feedback followed. A button answers only while it is shown and haptics are switched on.
 * The fixture places the button on a canvas, and each test adds the component it needs.
 */
#include <gtest/gtest.h>

#include "framework/haptics/DemoTapticCallButton.h"
#include "framework/haptics/TapticButton.h"
#include "framework/haptics/TapticManager.h"
#include "platform/os/Vibrator.h"
#include "platform/storage/SaveFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TempDirectory.h"

namespace game {
namespace {

using engine::Vibrator;

// A button on an overlay canvas, pressed through the event system on a phone with API 33.
class TapticButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set before the haptics manager is first used, because it reads the stored switch when it
        // is created.
        engine::SaveFiles::SetDirectory(directory.path());
        Engine().device().operatingSystem = "Android OS 13 / API-33 (TQ3A.230901.001)";
        engine::Canvas* canvas = MakeCanvas("MenuScreen");
        buttonObject = &MakeImage("Button", canvas->transform(), 100, 100, 200, 200)->sceneObject();
        buttonObject->AddComponent<engine::Button>();
    }

    template <class T>
    T& ShownButton() {
        T* button = buttonObject->AddComponent<T>();
        // A button has to go through these steps in this order before a press gives feedback.
        button->Create();
        button->Initialize(nullptr);
        button->Show();
        return *button;
    }

    // The point must lie on the image placed in SetUp, so the two change together.
    void Press() { Tap(engine::Vector2(200, 200)); }

    test::TempDirectory directory{"taptic-button"};
    SceneObject* buttonObject = nullptr;
};

TEST_F(TapticButtonTest, APressRecordsTheButtonsWaveformWhileItsScreenIsShown) {
    TapticButton& button = ShownButton<TapticButton>();
    Press();
    ASSERT_EQ(Vibrator::records().size(), 1u);
    const engine::VibratorRecord& call = Vibrator::records()[0];
    EXPECT_EQ(call.call, engine::VibratorCall::Effect);
    // Durations pair with amplitudes: 0 ms at 0, then 40 ms at 120. A repeat of -1 plays the
    // waveform once.
    EXPECT_EQ(call.pattern, (std::vector<int64_t>{0, 40}));
    EXPECT_EQ(call.amplitudes, (std::vector<int>{0, 120}));
    EXPECT_EQ(call.repeat, -1);

    button.Hide();
    Press();
    EXPECT_EQ(Vibrator::records().size(), 1u) << "a hidden screen's button gives no feedback";

    // Changed after the button was created, and the next audible press already uses it.
    button.impactFeedbackType = ImpactFeedback::Heavy;
    button.Show();
    TapticManager::Instance().SwitchTapticAvailability();
    Press();
    EXPECT_EQ(Vibrator::records().size(), 1u) << "haptics switched off";
    TapticManager::Instance().SwitchTapticAvailability();
    Press();
    ASSERT_EQ(Vibrator::records().size(), 2u);
    EXPECT_EQ(Vibrator::records()[1].amplitudes, (std::vector<int>{0, 255}));
}

TEST_F(TapticButtonTest, TheDemoButtonShowsTheNameOfItsKind) {
    auto* text = SceneObject::Create("Name")->AddComponent<engine::Text>();
    auto* button = buttonObject->AddComponent<DemoTapticCallButton>();
    button->_tapticNameText = text;
    button->impactFeedbackType = ImpactFeedback::Selection;
    // Create writes the kind's name to the label, so both fields are assigned before it.
    button->Create();
    EXPECT_EQ(text->text(), "Selection");
    button->Initialize(nullptr);
    button->Show();
    Press();
    ASSERT_EQ(Vibrator::records().size(), 1u);
    EXPECT_EQ(Vibrator::records()[0].pattern, (std::vector<int64_t>{20}));
}

}  // namespace
}  // namespace game
