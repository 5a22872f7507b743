/*
 * Taps the game's settings panel with a finger and checks its animation, its closing with the
 * screen and its stored toggles; the last test builds the simpler SettingsComponent by hand. SetUp
 * hangs the panel on a full-screen screen, shows it and waits out the closing shrink, so the tests
 * start from a closed, settled panel. Tap finds a button by its path under that screen,
 * StepSeconds lets the animations run, and RootActive and Scales read the outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/settings/AnimatedSettingsComponent.h"
#include "gameplay/settings/SettingsComponent.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/storage/SaveFiles.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// The game's settings panel on a screen of its own, pressed by a finger.
class SettingsPanelTest : public testing::SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        engine::ProjectSettings::Load(GAME_CONTENT_DIR);
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        Ref<SceneObject> screenObject = SceneObject::Create("SettingsScreen");
        screenObject->transform().SetParent(ScreensManager::Instance()->screensTransform.Get(), false);
        engine::RectTransform& rect = engine::RectTransform::On(screenObject->transform());
        // Anchors in opposite corners with no extra size stretch the screen over its whole parent.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        screen = screenObject->AddComponent<ScreenBase>();
        screen->screenCanvas = screenObject->AddComponent<engine::Canvas>();
        screen->raycaster = screenObject->AddComponent<engine::GraphicRaycaster>();
        Ref<SceneObject> panelTemplate = Resources::Load<SceneObject>("UI/Settings/SettingsPanel");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // panel.
        ASSERT_TRUE(panelTemplate);
        // The copy is named "SettingsPanel(Clone)", which the tap paths below depend on. It is
        // placed under the screen before Create, Initialize and Show run.
        panel = Instantiate(*panelTemplate->GetComponent<AnimatedSettingsComponent>(), &screenObject->transform());
        screen->Create();
        screen->Initialize(nullptr);
        screen->Show();
        // The show closes the panel again, which keeps the buttons root on for the length of a shrink.
        StepSeconds(0.3);
    }

    void Tap(const std::string& path) { testing::TapScreenObject(testing::ScreenChild(*screen, path)); }
    // Adding a half rounds to the nearest frame, where the cast alone would drop a frame from a
    // product just under a whole number. 0.05 s gives 3 frames and 0.25 s gives 15.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    bool RootActive() const { return panel->_buttonsRoot->activeSelf(); }
    // Keeps the order of the panel's button list, which the stagger check relies on, and reads
    // only the x scale.
    std::vector<float> Scales() const {
        std::vector<float> scales;
        for (const Ref<SwitchableUiImage>& button : panel->_animatedShowButtons)
            scales.push_back(button->transform().localScale().x);
        return scales;
    }

    Ref<ScreenBase> screen;
    Ref<AnimatedSettingsComponent> panel;
};

TEST_F(SettingsPanelTest, TheGearOpensTheButtonsOneAfterAnotherAndCloseLeavesTheRootOnForTheShrink) {
    const std::string gear = "SettingsPanel(Clone)/Gear";
    EXPECT_FALSE(RootActive());
    EXPECT_EQ(Scales(), (std::vector<float>{0, 0, 0}));

    Tap(gear);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(RootActive());
    StepSeconds(0.05);
    const std::vector<float> early = Scales();
    EXPECT_GT(early[0], early[1]) << "staggered by 0.05 s";
    EXPECT_GT(early[1], early[2]);
    // Allows 0, since the third button may not have begun to grow this early.
    EXPECT_GE(early[2], 0.0f);
    StepSeconds(0.4);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1, 1}));

    Tap(gear);
    EXPECT_FALSE(panel->IsOpen());
    StepSeconds(0.1);
    EXPECT_TRUE(RootActive()) << "still shrinking";
    Tap(gear);
    // Longer than the 0.25 s in which the last close below turns the root off, so a deactivation
    // left over from the first close would have shown by now.
    StepSeconds(0.3);
    EXPECT_TRUE(RootActive()) << "the reopen cancelled the pending deactivation";
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1, 1}));

    Tap(gear);
    StepSeconds(0.25);
    EXPECT_FALSE(RootActive());
    EXPECT_EQ(Scales(), (std::vector<float>{0, 0, 0})) << "closing shrinks all at once";
}

TEST_F(SettingsPanelTest, HidingTheScreenClosesThePanel) {
    Tap("SettingsPanel(Clone)/Gear");
    StepSeconds(0.4);
    screen->Hide(nullptr);
    // The panel counts as closed as soon as Hide returns, before any frame runs; the root goes off
    // only after the shrink.
    EXPECT_FALSE(panel->IsOpen());
    StepSeconds(0.3);
    EXPECT_FALSE(RootActive());
}

TEST_F(SettingsPanelTest, EachToggleFlipsItsStoredFlagAndTwoQuickPressesReturn) {
    struct Case {
        const char* button;
        const char* key;
        std::function<bool()> state;
    };
    // Each row ties a button to its save key and to the manager's live flag, so the loop can check
    // memory, storage and look together.
    const std::vector<Case> cases = {
        {"Music", SoundManager::AudioEnabledKey, [] { return SoundManager::Instance()->IsAudioEnabled(); }},
        {"Sound", SoundManager::SfxEnabledKey, [] { return SoundManager::Instance()->IsSfxEnabled(); }},
        {"Vibration", TapticManager::TapticEnabledKey, [] { return TapticManager::Instance().IsTapticEnabled(); }},
    };
    // The buttons have scale 0 while the panel is closed, so they are given time to grow before
    // one is tapped.
    Tap("SettingsPanel(Clone)/Gear");
    StepSeconds(0.4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string path = std::string("SettingsPanel(Clone)/Buttons/") + c.button;
        const auto* look = testing::ScreenChild(*screen, path).GetComponent<engine::Image>();
        // Taken while the flag is on and compared with itself later, so the test does not depend
        // on a particular colour.
        const Color on = look->color();
        ASSERT_TRUE(c.state());
        Tap(path);
        EXPECT_FALSE(c.state());
        // The fallback is the opposite of the expected value, true here and false after the second
        // tap, so a key that was never stored fails both times.
        EXPECT_FALSE(engine::SaveFiles::Load(c.key, true)) << "stored at once";
        EXPECT_NE(look->color(), on) << "the toggle shows the stored flag";
        // Follows without a pause, so a toggle that ignored presses for a while after the first
        // would fail.
        Tap(path);
        EXPECT_TRUE(c.state());
        EXPECT_TRUE(engine::SaveFiles::Load(c.key, false));
        EXPECT_EQ(look->color(), on);
    }
}

// The simple form in a small fixture: toggles and background grow and fill together in game time.
TEST_F(SettingsPanelTest, TheSimpleFormScalesItsTogglesAndFillsItsBackgroundTogether) {
    Ref<SceneObject> root = SceneObject::Create("Simple");
    auto* simple = root->AddComponent<SettingsComponent>();
    std::vector<Ref<SwitchableUiImage>> toggles;
    for (const char* name : {"Track", "Sfx", "Taptic"}) {
        Ref<SceneObject> toggle = SceneObject::Create(name);
        toggle->transform().SetParent(&root->transform());
        toggles.push_back(toggle->AddComponent<SwitchableUiImage>());
    }
    simple->_trackButton = toggles[0];
    simple->_sfxButton = toggles[1];
    simple->_tapticButton = toggles[2];
    simple->_background = SceneObject::Create("Background")->AddComponent<engine::Image>();
    simple->_timeScaling = 0.5f;
    // Comes after the fields are set, because it brings these toggles to scale 0 and this
    // background to fill 0.
    simple->Create();
    EXPECT_EQ(toggles[0]->transform().localScale(), Vector3::zero());
    EXPECT_EQ(simple->_background->fillAmount(), 0.0f);

    simple->SwitchSettingsAvailability();
    // Half of the 0.5 s scaling time, so 15 of 30 frames and a value of 0.5. One frame is worth
    // about 0.033, so the tolerance of 0.02 does not even allow being one frame off.
    StepSeconds(0.25);
    // The same value is expected of all three toggles, as this form has no stagger.
    for (const Ref<SwitchableUiImage>& toggle : toggles) EXPECT_NEAR(toggle->transform().localScale().x, 0.5f, 0.02f);
    EXPECT_NEAR(simple->_background->fillAmount(), 0.5f, 0.02f) << "linear, in step with the toggles";
    // Brings the total to 0.55 s, past the scaling time, so the scale must have ended at exactly
    // one.
    StepSeconds(0.3);
    EXPECT_EQ(toggles[2]->transform().localScale(), Vector3::one());

    simple->Hide();
    EXPECT_FALSE(simple->IsOpen());
    // Again longer than the 0.5 s scaling time, so both the shrink and the emptying background
    // have reached 0.
    StepSeconds(0.6);
    EXPECT_EQ(toggles[1]->transform().localScale(), Vector3::zero());
    EXPECT_EQ(simple->_background->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace game
