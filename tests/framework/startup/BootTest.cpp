/*
 * Boots the real game content in a save directory and runs it frame by frame, to prove that the
 * assets and the start-up code fit together. One test runs the game twice over the same saves, and
 * the other follows two toasts from request to closing.
 */
#include <gtest/gtest.h>

#include "framework/core/startup/Boot.h"
#include "framework/core/startup/GameManager.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/toasts/ToastManager.h"
#include "framework/ui/toasts/ToastPopup.h"
#include "platform/core/Engine.h"
#include "platform/storage/SaveFiles.h"
#include "framework/statistics/SaveDirectoryTest.h"

namespace game {
namespace {

class BootTest : public testing::SaveDirectoryTest {};

// The game's own content boots, runs and closes without an error, and a second run continues from what the first
// saved.
TEST_F(BootTest, TheGameBootsFromItsContentAndASecondRunContinues) {
    // Kept for both boots: the second run can continue only if it reads the directory the first
    // one wrote.
    const auto data = engine::SaveFiles::directory();
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, data));
    ASSERT_TRUE(GameManager::Instance());
    EXPECT_EQ(GameManager::Instance()->sceneObject().name(), "GameManager") << "the scene's manager, not a new one";
    Step();
    Ref<LoadingScreen> loading = ScreensManager::Instance()->GetScreen<LoadingScreen>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->WasShowed()) << "the loading popup shows at boot";
    // Together with the single step above this makes 120 frames, or 2 s at 60 a second, the play
    // time expected in the save below.
    Step(119);
    EXPECT_FALSE(loading->IsActive()) << "and hides once the first level is made";
    // Pausing and then quitting closes the run before its saved time is read.
    Engine().SetPaused(true);
    Engine().Quit();
    const float firstRun = engine::SaveFiles::Load("IngameTimeSeconds", 0.0f);
    EXPECT_NEAR(firstRun, 2.0f, 0.05f);

    // Drops the first run's state from memory, so the time found afterwards must come from the
    // saves: 2 s plus 60 frames gives about 3 s.
    engine::Reset();
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, data));
    Step(60);
    EXPECT_NEAR(SessionManager::Instance()->IngameTimeSeconds(), firstRun + 1.0f, 0.05f);
}

// The game's toasts come from its content: the manager, the popup and the pooled view with its animator.
TEST_F(BootTest, TheStandardToastsShowFromTheGamesContent) {
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, engine::SaveFiles::directory()));
    Step(30);
    ToastManager::Instance()->ShowNoNetwork();
    ToastManager::Instance()->ShowNoCurrency();
    Ref<ToastPopup> popup = ScreensManager::Instance()->GetScreen<ToastPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsActive());
    ASSERT_TRUE(popup->CurrentToast());
    EXPECT_EQ(popup->CurrentToast()->Text, "No internet connection");
    // The first toast is on show and the second waits, so the queue holds one entry and not two.
    EXPECT_EQ(popup->ToastQueue().size(), 1u);
    auto* view = popup->_elementsRoot->GetChild(0)->sceneObject().GetComponent<ToastUiElement>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_text->text(), "No internet connection");
    Step();
    EXPECT_TRUE(view->_animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    // 300 frames, or 5 s, are enough for both toasts to run one after the other.
    Step(60 * 5);
    EXPECT_FALSE(popup->IsActive()) << "both shown, then closed";
}

}  // namespace
}  // namespace game
