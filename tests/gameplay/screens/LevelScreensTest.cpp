#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/KillEffectUiComponent.h"
#include "gameplay/screens/LevelTutorualUiComponent.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/TutorialShowInfo.h"
#include "gameplay/weapons/ProbeWeapon.h"
#include "meta/currencies/MainMoneyHandler.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// The level flow's real screens over the fixture's levels (one enemy each, 10 money a kill).
class LevelScreensTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        WriteDefaultCatalogue();
        // The enemies' deaths push their ragdolls.
        std::ifstream ragdoll(std::filesystem::path(GAME_CONTENT_DIR) / "Resources/RagdollSettings.asset");
        WriteResource("RagdollSettings.asset", std::string(std::istreambuf_iterator<char>(ragdoll), {}));
    }

    // The saved level, made and started by a drag.
    Ref<LevelBase> StartedLevel() {
        Ref<LevelBase> level = CreateSavedLevel();
        Drag();
        return level;
    }
    static void KillEnemies(const Ref<LevelBase>& level, size_t count) {
        for (size_t i = 0; i < count; ++i) level->Enemies().at(i)->HealthComponent()->Kill(DamageType::Default, false);
    }
    static int Money() { return MainMoneyHandler::Instance()->Balance(); }
    static StatisticsManager& Statistics() { return StatisticsManager::Instance(); }
    long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
    static std::string LevelName() {
        Ref<LevelBase> level = LevelsManager::ExistingCurrentLevel();
        return level ? level->sceneObject().name() : "<none>";
    }
    static void Click(const Ref<engine::Button>& button) { button->onClick().Invoke(); }
    Ref<GameScreen> Game() { return Screen<GameScreen>(); }
};

// A finger pressing next again while the screen waits: one interstitial, one level made. The money is paid at the
// first press, before the wait ends.
TEST_F(LevelScreensTest, PressesDuringTheDelayFinishTheWinOnceAndPayAtTheFirst) {
    Ref<LevelBase> level = StartedLevel();
    KillEnemies(level, 1);
    level->LevelFinished(true);
    const int before = Money();
    calls.clear();
    Ref<WinScreen> win = Screen<WinScreen>();
    Click(win->_nextButton);
    EXPECT_EQ(Money(), before + 10) << "paid as Finish runs";
    for (int i = 0; i < 3; ++i) {
        Step(15);
        Click(win->_nextButton);
    }
    EXPECT_EQ(LevelName(), "Tutorial_1(Clone)") << "still waiting its second of game time";
    Step(30);
    EXPECT_EQ(LevelName(), "Tutorial_2(Clone)");
    Step(120);
    EXPECT_EQ(Count("Interstitial(win_screen)"), 1);
    EXPECT_EQ(Count("GameScreen"), 1) << "one level made";
    EXPECT_EQ(Money(), before + 10);
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 1);
}

// The win screen's texts come from its formats; a malformed one shows as written and is logged.
TEST_F(LevelScreensTest, TheWinScreenShowsTheKillsTheirMoneyAndTheWonLevelsNumber) {
    struct Case {
        size_t kills;
        const char* countFormat;
        const char* countText;
        const char* rewardText;
        int paid;
    };
    const Case cases[] = {{0, "x{0}", "x0", "+0", 0}, {1, "x{0}", "x1", "+10", 10}, {1, "x{0", "x{0", "+10", 10}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countFormat + std::to_string(c.kills));
        if (round++ > 0) Restart();
        if (std::string(c.countFormat) == "x{0") ExpectErrors();
        Screen<WinScreen>()->_countTextFormat = c.countFormat;
        const int completed = Statistics().CompletedLevelsCount();
        Ref<LevelBase> level = StartedLevel();
        KillEnemies(level, c.kills);
        const int before = Money();
        level->LevelFinished(true);
        Ref<WinScreen> win = Screen<WinScreen>();
        EXPECT_EQ(win->_killEnemiesCountText->text(), c.countText);
        EXPECT_EQ(win->_killEnemiesCurrencyText->text(), c.rewardText);
        EXPECT_EQ(win->transform().Find("Title")->sceneObject().GetComponent<engine::Text>()->text(),
                  "Level " + std::to_string(completed + 1))
            << "the level just won, counted after the number was shown";
        EXPECT_EQ(Statistics().CompletedLevelsCount(), completed + 1);
        EXPECT_EQ(Money(), before) << "nothing before Finish";
        Click(win->_nextButton);
        EXPECT_EQ(Money(), before + c.paid);
        Step(62);
    }
    EXPECT_TRUE(log.Contains("x{0"));
}

// The progress popup's completion finishes the screen as the next button does; whichever comes second does nothing.
TEST_F(LevelScreensTest, TheProgressPopupAndTheNextButtonFinishOnceInEitherOrder) {
    for (bool popupFirst : {true, false}) {
        SCOPED_TRACE(popupFirst ? "popup, then next" : "next, then popup");
        Restart();
        Ref<WinScreen> win = Screen<WinScreen>();
        Ref<ProgressSkinUiController> bar = win->sceneObject().AddComponent<ProgressSkinUiController>();
        win->_progressSkinUiController = bar;
        Ref<LevelBase> level = StartedLevel();
        KillEnemies(level, 1);
        level->LevelFinished(true);
        const int before = Money();
        calls.clear();
        bar->OnShowProgressScreen.Invoke();
        if (popupFirst) bar->OnProgressScreenCompleted.Invoke();
        Click(win->_nextButton);
        if (!popupFirst) bar->OnProgressScreenCompleted.Invoke();
        Step(62);
        EXPECT_EQ(Money(), before + 10) << "paid once";
        EXPECT_EQ(Count("Interstitial(win_screen)"), 1);
        EXPECT_EQ(Count("GameScreen"), 1) << "one level made";
        EXPECT_FALSE(level);
    }
}

// A loss counts nothing and moves no index; its next asks under its own placement and makes the same level again.
TEST_F(LevelScreensTest, ALossMovesNoIndexAndItsNextReplaysTheLevel) {
    Ref<LevelBase> level = StartedLevel();
    level->LevelFinished(false);
    Step(61);
    Ref<LoseScreen> lose = ScreensManager::Instance()->GetCurrentScreen<LoseScreen>();
    ASSERT_TRUE(lose);
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 0);
    EXPECT_EQ(Statistics().CurrentLocationLevelIndex(), 0);
    calls.clear();
    Click(lose->_nextButton);
    Click(lose->_nextButton);
    Step(62);
    EXPECT_EQ(calls, (Calls{"BlockUi", "Interstitial(lose_screen)", "UnBlockUi", "HideLoseScreen", "GameScreen"}));
    EXPECT_EQ(LevelName(), "Tutorial_1(Clone)");
    EXPECT_FALSE(level) << "a new copy";
}

// The flow hides an animated result screen twice per level change; the second hide must not cost the next showing
// its button.
TEST_F(LevelScreensTest, AResultScreenHiddenTwiceFinishesAgainOnItsNextShowing) {
    Ref<LevelBase> level = StartedLevel();
    level->LevelFinished(true);
    Ref<WinScreen> win = Screen<WinScreen>();
    win->Hide(nullptr);
    win->Hide(nullptr);
    EXPECT_FALSE(win->IsActive());
    calls.clear();
    ScreensManager::Instance()->ShowScreen<WinScreen>();  // still the current screen: shown at the end of the frame
    Step();
    EXPECT_TRUE(win->IsActive());
    Click(win->_nextButton);
    Step(62);
    EXPECT_EQ(Count("Interstitial(win_screen)"), 1);
    EXPECT_FALSE(level) << "the next level is made";
}

// Before any level the game screen's parts follow nothing, and asking for the level does not make the flow.
TEST_F(LevelScreensTest, TheGameScreenShownWithoutALevelFollowsNothing) {
    Ref<GameScreen> game = ScreensManager::Instance()->ShowScreen<GameScreen>();
    ASSERT_TRUE(game && game->IsActive());
    EXPECT_FALSE(LevelsManager::HasInstance());
    EXPECT_TRUE(game->transform().Find("ShopEntry")->sceneObject().activeSelf());
    EXPECT_FALSE(game->transform().Find("Hints/Tap")->sceneObject().activeSelf());
    EXPECT_EQ(game->LevelProgressUiComponent()->_currentLevelText->text(), "1");
    game->Hide(nullptr);
}

TEST_F(LevelScreensTest, TheWeaponShopEntryIsOfferedExceptInSwordLevels) {
    WriteCatalogue({}, {{"Arena", {{"Arena_1", "sword"}, {"Arena_2", "classic"}}}});
    Ref<SceneObject> entry(&Game()->transform().Find("ShopEntry")->sceneObject());
    Ref<LevelBase> level = StartedLevel();
    EXPECT_FALSE(entry->activeSelf()) << "a sword level";
    level->LevelFinished(true);
    WinScreenNext();
    EXPECT_EQ(LevelName(), "Arena_2(Clone)");
    EXPECT_TRUE(entry->activeSelf());
}

TEST_F(LevelScreensTest, TheProgressBarFollowsThePlayerAndTheRampageModePutsItAway) {
    Statistics().SetCompletedLevelsCount(6);
    Ref<LevelBase> level = StartedLevel();
    Ref<LevelProgressUiComponent> progress = Game()->LevelProgressUiComponent();
    EXPECT_EQ(progress->_currentLevelText->text(), "7");
    level->Player()->SetCurrentProgress(0.25f);
    EXPECT_FLOAT_EQ(progress->_progressBar->fillAmount(), 0.25f);
    Game()->SetActiveMinigun(true);
    EXPECT_FALSE(progress->_root->sceneObject().activeSelf());
    level->Player()->SetCurrentProgress(0.5f);
    EXPECT_FLOAT_EQ(progress->_progressBar->fillAmount(), 0.25f) << "not followed while put away";
    Game()->SetActiveMinigun(false);
    EXPECT_TRUE(progress->_root->sceneObject().activeSelf());
    level->Player()->SetCurrentProgress(0.75f);
    EXPECT_FLOAT_EQ(progress->_progressBar->fillAmount(), 0.75f);
}

// The hints follow the held weapon's tutorial type; with no weapon held every hint is off.
TEST_F(LevelScreensTest, TheHintsFollowTheHeldWeaponAndAreOffWithoutOne) {
    Ref<LevelBase> level = CreateSavedLevel();
    Ref<Transform> hints = Game()->transform().Find("Hints");
    auto active = [&](const char* hint) { return hints->Find(hint)->sceneObject().activeSelf(); };
    EXPECT_FALSE(level->Player()->PlayerWeaponController()->CurrentWeapon());
    EXPECT_FALSE(active("Eight"));
    EXPECT_FALSE(active("Tap"));

    Ref<WeaponSkinReward> tap = testing::ProbeWeaponSkin("tap");
    tap->_skinInfo.WeaponInfo.WeaponTemplate = testing::ProbeWeapon::MakeTemplate("tap", LevelTutorialType::TapInput);
    level->Player()->PlayerWeaponController()->SetWeapon(tap.As<ISkinReward>());
    Step(5);
    EXPECT_FALSE(active("Eight"));
    EXPECT_TRUE(active("Tap"));
}

// A death tints the screen over a second of game time and stays; the next showing starts clear, also when it comes
// during the tint.
TEST_F(LevelScreensTest, ADeathTintsTheScreenAndTheNextShowingStartsClear) {
    Ref<LevelBase> level = StartedLevel();
    Ref<engine::Image> tint = Game()->GetComponentInChildren<KillEffectUiComponent>()->_killEffect;
    EXPECT_FLOAT_EQ(tint->color().a, 0);
    level->Player()->HealthComponent()->Kill(DamageType::Default, false);
    Step(30);
    EXPECT_GT(tint->color().a, 0.1f);
    EXPECT_LT(tint->color().a, 0.5f);
    ScreensManager::Instance()->ShowScreen<GameScreen>();  // shown again, at the end of this frame
    Step();
    EXPECT_FLOAT_EQ(tint->color().a, 0) << "cleared at the show";
    Step(60);
    EXPECT_FLOAT_EQ(tint->color().a, 0) << "the running tint was killed";

    Restart();
    level = StartedLevel();
    tint = Game()->GetComponentInChildren<KillEffectUiComponent>()->_killEffect;
    level->Player()->HealthComponent()->Kill(DamageType::Default, false);
    Step(120);
    EXPECT_FLOAT_EQ(tint->color().a, 0.5f) << "tinted, and no fade";
    Step(61);  // the lose screen
    Click(ScreensManager::Instance()->GetCurrentScreen<LoseScreen>()->_nextButton);
    Step(62);
    EXPECT_TRUE(ScreensManager::Instance()->GetCurrentScreen<GameScreen>());
    EXPECT_FLOAT_EQ(tint->color().a, 0) << "the next level plays clear";
}

// The tutorial nearly stops time two frames after its show; None shows no hint and keeps time. A tap inside those two
// frames closes it first: the slow-down never comes after the zone's 1.
TEST_F(LevelScreensTest, TheTutorialSlowsTimeTwoFramesAfterItsShowUnlessClosedFirst) {
    struct Case {
        TutorialType type;
        const char* root;
        int closeAfterFrames;  // -1: left open
        std::vector<float> scales;  // after each of four frames
    };
    const Case cases[] = {
        {TutorialType::BulletWeapon, "Bullet", -1, {1, 0.001f, 0.001f, 0.001f}},
        {TutorialType::Sword, "Sword", -1, {1, 0.001f, 0.001f, 0.001f}},
        {TutorialType::None, nullptr, -1, {1, 1, 1, 1}},
        {TutorialType::BulletWeapon, "Bullet", 1, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " closed after " + std::to_string(c.closeAfterFrames));
        Restart();
        CreateSavedLevel();
        Ref<TutorialScreenBase> tutorial =
            ScreensManager::Instance()->ShowScreen<TutorialScreenBase>(std::make_shared<TutorialShowInfo>(c.type));
        ASSERT_TRUE(tutorial && tutorial->IsActive());
        EXPECT_EQ(tutorial->CurrentTutorial() ? tutorial->CurrentTutorial()->name() : "none", c.root ? c.root : "none");
        for (const char* root : {"Chest", "Sword", "Bullet", "Drive"})
            EXPECT_EQ(tutorial->transform().Find(root)->sceneObject().activeSelf(), c.root && std::string(c.root) == root)
                << root;
        std::vector<float> scales;
        for (int frame = 1; frame <= 4; ++frame) {
            Step();
            if (frame == c.closeAfterFrames) {
                // What the zone does on the tap.
                ScreensManager::Instance()->ShowScreen<GameScreen>();
                TimeManager::Instance().SetDefaultImmediate();
            }
            scales.push_back(engine::Time::timeScale());
        }
        EXPECT_EQ(scales, c.scales);
        if (c.closeAfterFrames > 0) {
            EXPECT_FALSE(tutorial->transform().Find("Bullet")->sceneObject().activeSelf());
        }
        TimeManager::Instance().SetDefaultImmediate();
    }
}

}  // namespace
}  // namespace game
