#include <gtest/gtest.h>

#include "framework/core/startup/Boot.h"
#include "framework/core/startup/GameManager.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/core/Engine.h"
#include "platform/storage/SaveFiles.h"
#include "framework/statistics/SaveDirectoryTest.h"

namespace game {
namespace {

class BootTest : public testing::SaveDirectoryTest {};

// The game's own content boots, runs and closes without an error, and a second run continues from what the first
// saved.
TEST_F(BootTest, TheGameBootsFromItsContentAndASecondRunContinues) {
    const auto data = engine::SaveFiles::directory();
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, data));
    ASSERT_TRUE(GameManager::Instance());
    EXPECT_EQ(GameManager::Instance()->sceneObject().name(), "GameManager") << "the scene's manager, not a new one";
    Step();
    Ref<LoadingScreen> loading = ScreensManager::Instance()->GetScreen<LoadingScreen>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->WasShowed()) << "the loading popup shows at boot";
    Step(119);
    EXPECT_FALSE(loading->IsActive()) << "and hides once the first level is made";
    Engine().SetPaused(true);
    Engine().Quit();
    const float firstRun = engine::SaveFiles::Load("IngameTimeSeconds", 0.0f);
    EXPECT_NEAR(firstRun, 2.0f, 0.05f);

    engine::Reset();
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, data));
    Step(60);
    EXPECT_NEAR(SessionManager::Instance()->IngameTimeSeconds(), firstRun + 1.0f, 0.05f);
}

}  // namespace
}  // namespace game
