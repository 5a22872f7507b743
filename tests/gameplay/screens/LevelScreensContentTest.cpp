/*
 * Boots the game's real content and drives it with injected touches, then checks the HUD and the
 * win screen against the level, money and statistics managers. The first three tests share a path:
 * BootToTheFirstGameScreen returns the waiting level, Drag starts it, kills or a direct
 * LevelFinished call end it, and a bounded loop waits until CurrentLevel differs from the old
 * reference. The other three skip the boot and call UseContent before fetching the HUD alone. The
 * managers are singletons, so the test that plays two rounds resets the engine between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/startup/Boot.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/ScreenTaps.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/UniversalScreen.h"
#include "gameplay/screens/WinScreen.h"
#include "gameplay/weapons/WeaponBase.h"
#include "gameplay/weapons/ui/BulletUiComponent.h"
#include "gameplay/weapons/ui/MinigunUiComponent.h"
#include "meta/progress/ProgressSkinScreen.h"
#include "meta/currencies/KeysCurrencyHandler.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/input/InputInjector.h"
#include "platform/storage/SaveFiles.h"

namespace game {
namespace {

// A key icon of a keys row, remembering whether it is on.
class KeyIcon : public SwitchableUiElementBase {
    ENGINE_TYPE(KeyIcon, SwitchableUiElementBase)

public:
    // Only records the last call, so the keys row can be tested without images or animations.
    void SwitchActivity(bool isActive) override { on = isActive; }
    // Starts off, so an icon the row never switches counts as not shown.
    bool on = false;
};

// The game's own screens, HUD and levels.
class LevelScreensContentTest : public testing::SaveDirectoryTest {
protected:
    // Looked up on every call, so no reference is held across the ResetEngine of the money counter
    // test.
    static Ref<ScreensManager> Screens() { return ScreensManager::Instance(); }
    static Ref<UniversalScreen> Hud() { return Screens()->GetUniversalScreen<UniversalScreen>(); }
    // Reads the panel object's own flag, which says nothing about its parents; the HUD as a whole
    // is checked apart with IsActive.
    static bool MainPanelShown() {
        return Hud()->FindInfo("Main")->CurrencyAnimationController->sceneObject().activeSelf();
    }
    static std::string CounterText(const char* type) { return Hud()->FindInfo(type)->CurrencyText->text(); }
    // Asks the HUD for the number on display, so a value in the middle of a count compares as an
    // int without parsing text.
    static int ShownMoney() { return Hud()->ShownCount(Hud()->FindInfo("Main")->CurrencyText); }

    // The booted game at its first level's game screen; null (a failure) when it never got there.
    Ref<LevelBase> BootToTheFirstGameScreen() {
        // These are EXPECTs because a gtest ASSERT needs a function returning void. Callers ASSERT
        // on the returned level instead.
        EXPECT_TRUE(Boot(GAME_CONTENT_DIR, engine::SaveFiles::directory()));
        // Stops at the first frame with a game screen and gives up after 300 frames, five seconds
        // at 60 a second, so a stuck boot fails instead of hanging the run.
        for (int frame = 0; frame < 300 && !(Screens()->GetCurrentScreen<GameScreen>()); ++frame) Step();
        EXPECT_TRUE(Screens()->GetCurrentScreen<GameScreen>()) << "the game boots to the game screen";
        Step(30);  // the loading popup goes
        return LevelsManager::Instance()->CurrentLevel();
    }
    // A finger's press, short drag and release on the game screen.
    void Drag() {
        // The steps between the calls let the game see press, move and release in separate frames.
        // The whole gesture takes 2 + 2 + 1 = 5 frames.
        engine::InputInjector::Press(0, Vector2(540, 700));
        Step(2);
        engine::InputInjector::Move(0, Vector2(560, 760));
        Step(2);
        engine::InputInjector::Release(0);
        Step();
    }

    static void KillTheEnemies(const LevelBase& level) {
        // Kills through the health components, so no aim or weapon is involved. The number of
        // enemies is up to the level's content, which is why the tests compare with
        // KilledEnemiesCount and not with a fixed number.
        for (const Ref<Enemy>& enemy : level.Enemies()) enemy->HealthComponent()->Kill(DamageType::Default, false);
    }
    // Plays on to the win screen, for two minutes at most; null when it never came.
    Ref<WinScreen> PlayOnToTheWinScreen() {
        Ref<WinScreen> win;
        // 60 * 120 gives 7200 turns of one step each; the frames of a Drag come on top. The result
        // stays null while another screen is current, which keeps the loop going.
        for (int frame = 0; frame < 60 * 120 && !win; ++frame) {
            // A zone's tutorial all but stops time until a touch.
            if (Screens()->GetCurrentScreen<TutorialScreenBase>()) Drag();
            Step();
            win = Screens()->GetCurrentScreen<WinScreen>();
        }
        return win;
    }

    // The HUD alone, over the game's content.
    void UseContent() {
        // Has to come before the test's first Hud() call, and again after a ResetEngine, so that
        // the HUD is made from this content.
        engine::ProjectSettings::Load(GAME_CONTENT_DIR);
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }
};

// Start level 1 with a press on the game screen, win it, read the win screen and press next into level 2, as a finger.
TEST_F(LevelScreensContentTest, AFingerStartsLevelOneWinsItReadsTheWinScreenAndGoesOnToLevelTwo) {
    Ref<LevelBase> level = BootToTheFirstGameScreen();
    ASSERT_TRUE(level);
    Ref<LevelsManager> flow = LevelsManager::Instance();
    EXPECT_EQ(flow->CurrentLevelAnalytics().LevelNumber, 1);
    ASSERT_TRUE(Hud() && Hud()->IsActive()) << "the HUD over the game screen";
    EXPECT_TRUE(MainPanelShown()) << "the menu state, before the first drag";
    // Starts false, so a finish event that never comes fails the later check just as a loss would.
    bool won = false;
    level->OnLevelFinished.Add([&won](bool isWin) { won = isWin; });

    Drag();
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Game) << "the press on the drag area started it";
    EXPECT_FALSE(MainPanelShown()) << "put away while playing";
    KillTheEnemies(*level);
    // Copied now because the last checks still need the number after the level has been replaced.
    const int kills = level->KilledEnemiesCount();
    // With no kills the expected payment would be 0, and the balance check would pass without
    // anything having been paid.
    ASSERT_GE(kills, 1);

    Ref<WinScreen> win = PlayOnToTheWinScreen();
    ASSERT_TRUE(win) << "the level was won";
    EXPECT_TRUE(won);
    // At 10 money a kill, three kills would read "x3" here and "+30" below.
    EXPECT_EQ(win->_killEnemiesCountText->text(), "x" + std::to_string(kills));
    EXPECT_EQ(win->_killEnemiesCurrencyText->text(), "+" + std::to_string(kills * 10));
    EXPECT_EQ(win->transform().Find("Title")->sceneObject().GetComponent<engine::Text>()->text(), "Level 1");
    EXPECT_TRUE(MainPanelShown()) << "back for the reward";
    EXPECT_TRUE(Hud()->IsActive());

    Step(30);
    testing::TapScreenObject(win->_nextButton->sceneObject());
    // Compared as a total and not as a difference, so this also holds the new game to starting
    // without money.
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), kills * 10) << "paid at the press";
    // The level changes some frames after the press. The wait ends on a change or after 300
    // frames, and the ASSERT below tells the two apart.
    for (int frame = 0; frame < 300 && flow->CurrentLevel() == level; ++frame) Step();
    ASSERT_NE(flow->CurrentLevel(), level);
    EXPECT_EQ(flow->CurrentLevelAnalytics().LevelNumber, 2);
    EXPECT_EQ(flow->CurrentLevelInfo()->Name, "Tutorial 2");
    // A full second also covers the counter's run: the money counter test expects a count to end
    // within 32 frames of a change.
    Step(60);
    EXPECT_TRUE(Screens()->GetCurrentScreen<GameScreen>());
    EXPECT_FALSE(win->IsActive());
    EXPECT_EQ(CounterText("Main"), std::to_string(kills * 10)) << "the counter counted up to the payment";
    EXPECT_EQ(StatisticsManager::Instance().CompletedLevelsCount(), 1);
}

// The weapon HUD over the level: the held weapon's counts, read when the game screen shows it and followed; over the
// next level, the next player's weapon.
TEST_F(LevelScreensContentTest, TheWeaponHudFollowsTheHeldWeaponOfEachLevelsPlayer) {
    Ref<LevelBase> level = BootToTheFirstGameScreen();
    ASSERT_TRUE(level);
    Ref<GameScreen> screen = Screens()->GetCurrentScreen<GameScreen>();
    Ref<BulletUiComponent> ammo(screen->GetComponentInChildren<BulletUiComponent>());
    Ref<MinigunUiComponent> rampage(screen->GetComponentInChildren<MinigunUiComponent>());
    ASSERT_TRUE(ammo && rampage);
    // Checks the texts twice: first against the weapon's own counts, then against numbers sent
    // through its events. A failed ASSERT in here leaves only the lambda, not the test.
    auto expectFollowed = [&](const Ref<WeaponBase>& weapon, int current, int max) {
        ASSERT_TRUE(weapon) << "the player holds a weapon";
        EXPECT_TRUE(ammo->_root->sceneObject().activeInHierarchy());
        EXPECT_EQ(ammo->_currentBulletsText->text(), std::to_string(weapon->CurrentBullets())) << "read when shown";
        EXPECT_EQ(ammo->_maxBulletsText->text(), std::to_string(weapon->MaxBullets()));
        // The events are invoked directly with numbers chosen by the test, so no shot has to be
        // fired and the texts must show what the event carried.
        weapon->OnCurrentBulletsCount.Invoke(current);
        weapon->OnMaxBulletCount.Invoke(max);
        EXPECT_EQ(ammo->_currentBulletsText->text(), std::to_string(current)) << "followed";
        EXPECT_EQ(ammo->_maxBulletsText->text(), std::to_string(max));
        EXPECT_TRUE(rampage->_root->activeInHierarchy());
        EXPECT_EQ(rampage->_countText->text(), "x0");
    };
    // Checked before the drag, so the HUD has to follow the weapon while the level still waits to
    // be started.
    Ref<WeaponBase> first = level->Player()->WeaponControllerBase()->CurrentWeapon();
    expectFollowed(first, 7, 12);

    Drag();
    KillTheEnemies(*level);
    Ref<WinScreen> win = PlayOnToTheWinScreen();
    ASSERT_TRUE(win);
    Step(30);
    testing::TapScreenObject(win->_nextButton->sceneObject());
    for (int frame = 0; frame < 300 && LevelsManager::Instance()->CurrentLevel() == level; ++frame) Step();
    Step(60);
    Ref<LevelBase> next = LevelsManager::Instance()->CurrentLevel();
    ASSERT_TRUE(next && next != level);
    ASSERT_TRUE(Screens()->GetCurrentScreen<GameScreen>());
    // Other numbers than the 7 and 12 of the first level, so texts left from the old player's
    // weapon cannot pass.
    expectFollowed(next->Player()->WeaponControllerBase()->CurrentWeapon(), 3, 5);
}

// The full progress bar's popup takes the next button away and finishes the screen itself; the next level's creation
// closes it.
TEST_F(LevelScreensContentTest, TheProgressPopupFinishesTheWinScreenAndClosesWithTheNextLevel) {
    Ref<LevelBase> level = BootToTheFirstGameScreen();
    ASSERT_TRUE(level);
    Drag();
    // Ends the level without any kills. The win screen is read straight after, so it must be
    // current before another frame runs.
    level->LevelFinished(true);
    Ref<WinScreen> win = Screens()->GetCurrentScreen<WinScreen>();
    ASSERT_TRUE(win);
    Step(30);
    Ref<engine::CanvasGroup> next = win->_nextButton->sceneObject().GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(next->interactable());
    Ref<ProgressSkinUiController> bar = win->_progressSkinUiController;
    // The test raises the bar's events and shows the popup itself, so the bar does not have to be
    // filled by play.
    bar->OnShowProgressScreen.Invoke();
    Ref<ProgressSkinScreen> popup = Screens()->ShowPopup<ProgressSkinScreen>();
    ASSERT_TRUE(popup && popup->IsActive());
    EXPECT_FALSE(next->interactable()) << "the next button is taken away";
    bar->OnProgressScreenCompleted.Invoke();
    for (int frame = 0; frame < 300 && LevelsManager::Instance()->CurrentLevel() == level; ++frame) Step();
    // The reference reads as null once its object is destroyed, so the old level must be gone and
    // not merely replaced.
    EXPECT_FALSE(level) << "the popup's completion went on to the next level";
    EXPECT_FALSE(popup->IsActive()) << "closed once the next level was made";
    Step(60);
    EXPECT_TRUE(Screens()->GetCurrentScreen<GameScreen>());
    EXPECT_TRUE(Hud()->IsActive());
}

// Two changes within the counting time: the second counts on from the number shown, also with the game stopped.
TEST_F(LevelScreensContentTest, TheMoneyCounterCountsInRealTimeFromTheNumberShown) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // The first round leaves 200 on the counter, so without a reset the second would fail its
        // check for "0".
        ResetEngine();
        UseContent();
        Ref<UniversalScreen> hud = Hud();
        hud->Show();
        EXPECT_EQ(CounterText("Main"), "0");
        // At scale 0 game time stands still, so only a counter running on real time moves at all.
        TimeManager::Instance().SetTimeScale(scale);
        MainMoneyHandler::Instance()->AddResource(100);
        Step(15);  // a quarter second
        const int halfway = ShownMoney();
        EXPECT_GT(halfway, 0);
        EXPECT_LT(halfway, 100);
        MainMoneyHandler::Instance()->AddResource(100);
        Step();
        // If 60 were shown at the second payment, a count restarted from 0 would read less than
        // that one frame later.
        EXPECT_GE(ShownMoney(), halfway) << "from the number shown, not from the old target or from 0";
        EXPECT_LT(ShownMoney(), 200);
        // With the step above this makes 32 frames since the second payment, a little over half a
        // second.
        Step(31);
        EXPECT_EQ(CounterText("Main"), "200");
        // Puts the default scale back so that stopped time does not carry over into what runs
        // next.
        TimeManager::Instance().SetDefaultImmediate();
    }
}

TEST_F(LevelScreensContentTest, AKeysRowTakesTheKeysFromTheKeyText) {
    UseContent();
    Ref<UniversalScreen> hud = Hud();
    Ref<SceneObject> root = SceneObject::Create("Keys");
    KeysRow* row = root->AddComponent<KeysRow>();
    Ref<SceneObject> icon = SceneObject::CreateTemplate("Key");
    row->_elementTemplate = Ref<SwitchableUiElementBase>(icon->AddComponent<KeyIcon>());
    row->_createRoot = Ref<Transform>(&root->transform());
    row->Refresh(3);
    hud->Show();
    EXPECT_EQ(CounterText("Key"), "0");
    // Set only after the show has written "0", so the text has a known value that must stay put
    // when two keys arrive.
    hud->keysRow = row;
    KeysCurrencyHandler::Instance()->AddResource(2);
    EXPECT_EQ(CounterText("Key"), "0") << "never written once a row is set";
    int shown = 0;
    // Looks at the copies the row made, not at the template. They are KeyIcons because the
    // template is one, which the cast relies on.
    for (const Ref<SwitchableUiElementBase>& key : row->CreatedElements())
        shown += key.As<KeyIcon>()->on ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

// A currency without a HUD entry is the HUD's content error; the reward still arrives, without a flight.
TEST_F(LevelScreensContentTest, ACurrencyWithoutAHudEntryIsGrantedAtOnceAndLogged) {
    ExpectErrors();
    UseContent();
    std::string order;
    // The end callback is passed first but must run second. Both append to one string, so a
    // missing, repeated or swapped call changes the result, and with no step before the check both
    // must run inside this call.
    Hud()->PlayCurrencyAnimation("Premium", CurrencyAnimationSpawnInfo{}, [&] { order += "end"; },
                                 [&] { order += "hit,"; });
    EXPECT_EQ(order, "hit,end");
    EXPECT_TRUE(log.Contains("UniversalScreen 'UniversalScreen', field 'currencyAnimateInfos': no entry of the "
                             "currency key 'Premium'"));
}

}  // namespace
}  // namespace game
