// The scripted player's rules, on small fixtures: what it aims at and how, where it presses, and that each of its
// checks fires on a game that breaks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/startup/Boot.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/buttons/ButtonPointerListener.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/weapons/BallWeapon.h"
#include "gameplay/weapons/CrossbowWeapon.h"
#include "gameplay/weapons/FlamethrowerWeapon.h"
#include "gameplay/weapons/GrenadeLauncherScriptKTRV.h"
#include "gameplay/weapons/HandgunScriptKTRV.h"
#include "gameplay/weapons/IcethrowerWeapon.h"
#include "gameplay/weapons/KnifeController.h"
#include "gameplay/weapons/MinigunWeapon.h"
#include "gameplay/weapons/PumpShotgunScriptKTRV.h"
#include "gameplay/weapons/RaycastWeapon.h"
#include "gameplay/weapons/SheepWeapon.h"
#include "gameplay/weapons/SwordWeapon.h"
#include "gameplay/weapons/UnicordWeapon.h"
#include "gameplay/weapons/WaterWeapon.h"
#include "meta/shop/GoToShopButton.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/storage/SaveFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "player/ScriptedPlayer.h"
#include "services/rate/RatePopup.h"

namespace game {
namespace {

using player::PressMode;

class ScriptedPlayerRulesTest : public testing::PlayTest {};

// Each row places two enemies, kills those it marks as dead and names the one that should be
// picked.
TEST_F(ScriptedPlayerRulesTest, TheTargetIsTheNearestLivingEnemyInFrontOfTheCamera) {
    const struct {
        const char* name;
        float near;  // metres ahead of the player; negative: behind the camera
        bool nearAlive;
        bool farAlive;
        const char* expected;  // "near", "far" or "none"
    } cases[] = {
        {"the nearer of two", 8, true, true, "near"},
        {"a dead one is passed over", 8, false, true, "far"},
        {"one behind the camera is passed over", -3, true, true, "far"},
        {"none alive", 8, false, false, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine();
        // The base set-up belongs to the engine that was just replaced, so it is repeated before
        // the row's level is made.
        SetUp();  // the fixture's own set-up again, on the fresh engine
        Ref<LevelBase> level = MakeCatalogueLevel("City_1");
        ASSERT_TRUE(level);
        const Transform& camera = level->CameraController()->CurrentCamera()->transform();
        const Vector3 player = level->Player()->MainTransform()->position();
        // A negative distance in the table counts only by its sign: the spot is always three units
        // back along the camera's view, and the enemy is then put at height 0.
        const Vector3 behind = camera.position() - camera.forward() * 3;
        Ref<Enemy> near = Spawn<Enemy>("EnemyRunner", c.near < 0 ? Vector3(behind.x, 0, behind.z)
                                                                  : player + Vector3(0, 0, c.near));
        // The far enemy stands 14 units ahead and one to the side, so the near one at 8 wins
        // whenever it may be chosen.
        Ref<Enemy> far = Spawn<Enemy>("EnemyRunner", player + Vector3(1, 0, 14));
        ASSERT_TRUE(near && far);
        near->Initialize();
        far->Initialize();
        // Both enemies are initialized and get a frame before one is killed, so the dead ones are
        // characters that really lived.
        Step();
        if (!c.nearAlive) near->HealthComponent()->Kill(DamageType::Default, false);
        if (!c.farAlive) far->HealthComponent()->Kill(DamageType::Default, false);
        const Ref<CharacterBase> target = player::PlayFinger::NearestEnemy(*level, {near, far});
        // An empty target means that no enemy qualified. Otherwise the result is matched by
        // identity, since both enemies come from the same template.
        const std::string got = !target ? "none" : target.Get() == near.Get() ? "near" : "far";
        EXPECT_EQ(got, c.expected);
    }
}

// A gun's authored offset of (0, 300) is about 236 pixels on a 1080 x 1920 screen: the finger stays that far below
// the target. A point whose aim would leave the screen is clamped into it.
TEST_F(ScriptedPlayerRulesTest, TheFingerAimsAGunItsScreenOffsetBelowTheTarget) {
    // Set before the gun is initialized, because the pixel offset expected below holds for this
    // resolution.
    engine::Screen::SetResolution(1080, 1920);
    Ref<LevelBase> level = MakeCatalogueLevel("City_1");
    ASSERT_TRUE(level);
    Ref<WeaponBase> gun = level->Player()->WeaponControllerBase()->CurrentWeapon();
    ASSERT_TRUE(gun && dynamic_cast<HandgunScriptKTRV*>(gun.Get()));
    // The authored offset is written first and the gun initialized afterwards, so
    // CurrentScreenOffset() reflects the new value.
    testing::SetField(*gun, "_shotOffset", Vector2(0, 300));
    gun->Initialize();
    EXPECT_NEAR(gun->CurrentScreenOffset().y, 236.45f, 0.01f);

    Ref<engine::Camera> camera = level->CameraController()->CurrentCamera();
    // The target is made backwards from a screen point at depth 10. From a height of 1200 the aim
    // lands near 1200 - 236 = 964, well inside the screen, so no clamping affects this comparison.
    const Vector3 target = camera->ScreenToWorldPoint(Vector3(500, 1200, 10));
    const std::optional<Vector2> screen = player::PlayFinger::ScreenPoint(*level, target);
    const std::optional<Vector2> aim = player::FingerAim(*level, target);
    ASSERT_TRUE(screen && aim);
    EXPECT_NEAR(aim->x, screen->x, 0.01f);
    EXPECT_NEAR(aim->y, screen->y - 236.45f, 0.05f);

    // Here the aim would be 100 - 236.45 = -136.45, below the screen, and has to come back as
    // exactly 0.
    const std::optional<Vector2> low = player::FingerAim(*level, camera->ScreenToWorldPoint(Vector3(500, 100, 10)));
    ASSERT_TRUE(low);
    EXPECT_EQ(low->y, 0.0f) << "clamped to the screen's bottom";
}

// Makes a bare weapon of the given type and asks for its press mode. Nothing is authored or
// initialized, so the answer can rest on the component's type but not on content.
template <class T>
PressMode ModeOf() {
    Ref<SceneObject> holder = SceneObject::Create("Weapon");
    holder->SetActive(false);  // no lifecycle: only the kind counts
    return player::PressModeOf(*holder->AddComponent<T>());
}

// The modes are worked out while the table is built, one for each weapon type, and compared
// afterwards. A new weapon kind needs a row here to have its mode pinned.
TEST_F(ScriptedPlayerRulesTest, EachWeaponKindHasItsPressMode) {
    const struct {
        const char* kind;
        PressMode mode;
        PressMode expected;
    } cases[] = {
        {"handgun", ModeOf<HandgunScriptKTRV>(), PressMode::Release},
        {"pump shotgun", ModeOf<PumpShotgunScriptKTRV>(), PressMode::Release},
        {"grenade launcher", ModeOf<GrenadeLauncherScriptKTRV>(), PressMode::Release},
        {"crossbow", ModeOf<CrossbowWeapon>(), PressMode::Release},
        {"knife", ModeOf<KnifeController>(), PressMode::Release},
        {"hitscan", ModeOf<RaycastWeapon>(), PressMode::Release},
        {"minigun", ModeOf<MinigunWeapon>(), PressMode::Hold},
        {"ball gun", ModeOf<BallWeapon>(), PressMode::Hold},
        {"flamethrower", ModeOf<FlamethrowerWeapon>(), PressMode::Hold},
        {"water gun", ModeOf<WaterWeapon>(), PressMode::Hold},
        {"ice thrower", ModeOf<IcethrowerWeapon>(), PressMode::Hold},
        {"sheep gun", ModeOf<SheepWeapon>(), PressMode::Hold},
        {"unicorn", ModeOf<UnicordWeapon>(), PressMode::Hold},
        {"sword", ModeOf<SwordWeapon>(), PressMode::Sweep},
    };
    // A mismatch does not stop the loop, so one run names every kind that is wrong.
    for (const auto& c : cases) EXPECT_EQ(c.mode, c.expected) << c.kind;
}

// The booted game at its first level's game screen, with the scripted player.
class ScriptedPlayerGameTest : public testing::SaveDirectoryTest {
protected:
    // Boots from the real content with the save directory of the test, then waits for the game
    // screen. The screen takes some frames to come, so it is polled, with a limit of 300 frames
    // that turns a boot that hangs into a failure.
    void BootToTheGameScreen() {
        ASSERT_TRUE(Boot(GAME_CONTENT_DIR, engine::SaveFiles::directory()));
        for (int frame = 0; frame < 300 && !Game(); ++frame) Step();
        ASSERT_TRUE(Game());
        Step(30);  // the loading popup goes
    }
    // Empty while a different screen is current, which is what the boot loop waits on.
    static Ref<GameScreen> Game() { return ScreensManager::Instance()->GetCurrentScreen<GameScreen>(); }
    static GameState State() { return GameStateManager::Instance()->GameState(); }

    // Frames of the game with the player, until the state is reached (or the frames are up).
    void PlayUntil(player::ScriptedPlayer& scripted, GameState state, int frames = 300) {
        // The state is checked before each frame, so no frame runs if it is already reached. The
        // player updates after the step and so acts on what that frame produced. Running out of
        // frames is not reported here; the caller's own checks have to show it.
        for (int frame = 0; frame < frames && State() != state; ++frame) {
            Step();
            scripted.Update();
        }
    }
    // Looks for a fragment in any of the collected errors, so a test can pin the part it cares
    // about and leave the rest of the wording free.
    static bool Reported(const player::ScriptedPlayer& scripted, const std::string& what) {
        const std::vector<std::string>& errors = scripted.CheckErrors();
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& error) { return error.find(what) != std::string::npos; });
    }
};

// The shop entry lies over the screen-wide drag area: no press point of the player's lands on it.
TEST_F(ScriptedPlayerGameTest, APressPointIsNeverOnAControlOverTheDragArea) {
    BootToTheGameScreen();
    auto* listener = Game()->sceneObject().GetComponentInChildren<ButtonPointerListener>();
    auto* entry = Game()->sceneObject().GetComponentInChildren<GoToShopButton>();
    ASSERT_TRUE(listener && entry);
    // Without this the test would prove little: the entry must really cover part of the drag area
    // for the free points to have something to avoid.
    ASSERT_TRUE(player::PressPoint(*entry->button)) << "the entry is on top where it shows";
    engine::Random random;
    std::vector<engine::RaycastResult> hits;
    for (int seed = 1; seed <= 100; ++seed) {
        // Each round starts from its own seed, so a failing point can be produced again.
        random.InitState(seed);
        const std::optional<Vector2> point = player::FreePoint(*listener, random);
        ASSERT_TRUE(point);
        engine::EventSystem::current()->RaycastAll(*point, hits);
        ASSERT_FALSE(hits.empty());
        // The hits come topmost first. The first one has to be the drag area's own object, as
        // anything else would take the press in its place.
        EXPECT_EQ(hits.front().gameObject.Get(), &listener->sceneObject()) << point->x << ", " << point->y;
    }
}

TEST_F(ScriptedPlayerGameTest, AFirstDragAtAnotherTimeScaleIsAnError) {
    BootToTheGameScreen();
    ExpectErrors();
    player::ScriptedPlayer scripted(1, 240);
    // Changed after the boot and before the player's first update, so the very first drag meets
    // the wrong scale.
    engine::Time::SetTimeScale(0.5f);
    PlayUntil(scripted, GameState::Game);
    EXPECT_TRUE(Reported(scripted, "the first drag came at time scale 0.5")) << ::testing::PrintToString(scripted.CheckErrors());
    // The error also records where the drag was made: the state is still Menu, because the drag
    // comes before the change to Game.
    EXPECT_TRUE(Reported(scripted, "state Menu, screen GameScreen"));
}

TEST_F(ScriptedPlayerGameTest, AFirstDragWithAPopupLeftOpenIsAnError) {
    BootToTheGameScreen();
    ExpectErrors();
    player::ScriptedPlayer scripted(1, 240);
    // Shown and then switched off behind the screens' back: listed as shown, though nothing shows.
    Ref<RatePopup> popup = ScreensManager::Instance()->ShowPopup<RatePopup>();
    ASSERT_TRUE(popup);
    // The popup needs some frames to open; the check below makes sure that it did before it is
    // hidden.
    Step(30);
    ASSERT_TRUE(popup->IsActive());
    // An inactive object takes no presses, so the drag can still reach the area beneath while the
    // popup remains listed.
    popup->sceneObject().SetActive(false);
    PlayUntil(scripted, GameState::Game);
    EXPECT_TRUE(Reported(scripted, "the first drag came with a popup open"))
        << ::testing::PrintToString(scripted.CheckErrors());
    EXPECT_TRUE(Reported(scripted, "popup RatePopup)"));
}

// A level whose end is reported once too few or once too many: the player names the counts once the next level
// comes.
class ScriptedPlayerReportTest : public ScriptedPlayerGameTest {
protected:
    // Plays into the level, ends it by hand and lets the player compare the event counts. With
    // unreported set, the flow's handler is taken off first and no finish event is sent; each
    // extra report adds one to the usual single event. The expected text names the resulting
    // counts.
    void EndTheLevel(bool unreported, int extraReports, const std::string& expected) {
        BootToTheGameScreen();
        ExpectErrors();
        player::ScriptedPlayer scripted(1, 240);
        PlayUntil(scripted, GameState::Game);
        ASSERT_EQ(State(), GameState::Game);
        Ref<LevelsManager> flow = LevelsManager::Instance();
        // Held as a reference, so the loop below can tell when the current level has become a
        // different one.
        Ref<LevelBase> level = flow->CurrentLevel();
        // Has to come before the event is invoked, as the handler would otherwise already have
        // reported the finish.
        if (unreported) level->OnLevelFinished.Remove(flow.Get(), &LevelsManager::CurrentLevelOnOnLevelFinished);
        level->OnLevelFinished.Invoke(true);
        for (int extra = 0; extra < extraReports; ++extra) flow->InvokeFinishEvent(flow->CurrentLevelAnalytics());
        flow->CreateLevel({});
        // The change of level may take several frames. The player is not updated meanwhile, so its
        // single update afterwards sees the old level ended and the new one in place.
        for (int frame = 0; frame < 120 && flow->CurrentLevel() == level; ++frame) Step();
        scripted.Update();
        EXPECT_EQ(scripted.LevelsEnded(), 1);
        EXPECT_TRUE(Reported(scripted, expected)) << ::testing::PrintToString(scripted.CheckErrors());
    }
};

// The handler is removed and nothing is added, which leaves 0 finish events against 1 start.
TEST_F(ScriptedPlayerReportTest, ALevelEndedWithoutItsFinishEventIsAnError) {
    EndTheLevel(true, 0, "the level reported 1 level_start and 0 level_finish events");
}

// The handler reports once and the extra call once more, which makes 1 + 1 = 2 finish events.
TEST_F(ScriptedPlayerReportTest, ALevelReportedTwiceIsAnError) {
    EndTheLevel(false, 1, "the level reported 1 level_start and 2 level_finish events");
}

}  // namespace
}  // namespace game
