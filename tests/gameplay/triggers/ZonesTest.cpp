#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/triggers/AttackTrigger.h"
#include "gameplay/triggers/BossTrigger.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "gameplay/triggers/MiniGunTrigger.h"
#include "gameplay/triggers/SelectionWeaponTrigger.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "platform/physics/BoxCollider.h"

namespace game {
namespace {

// An attack zone that notes the time of each clearance check.
class CheckTimesAttackTrigger : public AttackTrigger {
    ENGINE_TYPE(CheckTimesAttackTrigger, AttackTrigger)

public:
    std::vector<float> checks;
    void CheckAlive() override {
        checks.push_back(Time::realtimeSinceStartup());
        AttackTrigger::CheckAlive();
    }
};

// Zones made in code inside a bare level, with the content's player and enemies; the entry is called as the
// player's own trigger handling calls it.
class ZonesTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
        results.clear();
        level = SceneObject::Create("Level")->AddComponent<LevelBase>();
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
        player = Spawn<Player>("Player", {0, 0, -6});
        player->Initialize();
    }

    template <class T>
    T& Zone(std::vector<Ref<CharacterBase>> enemies, float afterKillsDelay = 0.5f) {
        Ref<SceneObject> object = SceneObject::Create("Zone", &level->transform());
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->SetIsTrigger(true);
        auto* zone = object->AddComponent<T>();
        zone->_triggerCollider = volume;
        if constexpr (std::is_base_of_v<AttackTriggerBase, T>) {
            zone->_enemies = std::move(enemies);
            zone->_afterKillsDelay = afterKillsDelay;
        }
        return *zone;
    }

    Ref<CharacterBase> ReadyEnemy(const Vector3& position) {
        Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner", position);
        enemy->Initialize();
        return enemy;
    }

    static void Kill(const Ref<CharacterBase>& enemy) { enemy->HealthComponent()->Kill(DamageType::Default, false); }

    void Enter(TriggerBase& zone) {
        zone.AnyCharacterTrigger(*player);
        zone.PlayerCharacterTrigger(*player);
    }

    // The game screen's rampage mode: "rampage" (progress and HUD away), "shown" (both back) or "untouched".
    static std::string GameScreenMode() {
        Ref<GameScreen> screen = ScreensManager::Instance()->GetScreen<GameScreen>();
        Ref<ScreenBase> hud = ScreensManager::Instance()->GetUniversalScreen<ScreenBase>();
        if (!screen || !screen->LevelProgressUiComponent() || !hud) return "no screens";
        const bool progress = screen->LevelProgressUiComponent()->_root->sceneObject().activeSelf();
        if (!progress && !hud->IsActive()) return "rampage";
        if (progress && hud->IsActive()) return "shown";
        return "untouched";
    }

    Ref<LevelBase> level;
    Ref<Player> player;
    std::vector<bool> results;
};

TEST_F(ZonesTest, AnAttackZoneWhoseEnemiesAreDeadReleasesThePlayerDuringTheEntry) {
    Ref<CharacterBase> enemy = ReadyEnemy({0, 0, 4});
    Step();
    Kill(enemy);
    auto& zone = Zone<AttackTrigger>({enemy});
    Step();
    player->ShouldCalculateTargetForward = false;
    Enter(zone);
    EXPECT_TRUE(player->ShouldCalculateTargetForward) << "cleared at once";
    EXPECT_FALSE(zone.IsActive());
}

TEST_F(ZonesTest, TwoKillsGiveOneCheckAfterTheSecondInRealTimeUnderSlowMotion) {
    std::vector<Ref<CharacterBase>> enemies{ReadyEnemy({-2, 0, 4}), ReadyEnemy({0, 0, 4}), ReadyEnemy({2, 0, 4})};
    auto& zone = Zone<CheckTimesAttackTrigger>(enemies, 0.5f);
    Step();
    Enter(zone);
    zone.checks.clear();
    TimeManager::Instance().SetTimeScale(0.05f);
    Kill(enemies[0]);
    Step(10);
    Kill(enemies[1]);
    const float second = Time::realtimeSinceStartup();
    Step(60);
    ASSERT_EQ(zone.checks.size(), 1u);
    EXPECT_NEAR(zone.checks[0] - second, 0.5f, 0.05f);
    EXPECT_EQ(zone.EnemyAliveCount(), 1);
}

TEST_F(ZonesTest, ABurningEnemyIsNeverTheFocusThoughItCountsAsAlive) {
    Ref<CharacterBase> near = ReadyEnemy({0, 0, 0});
    Ref<CharacterBase> far = ReadyEnemy({0, 0, 8});
    auto& zone = Zone<AttackTrigger>({near, far});
    Step();
    Enter(zone);
    near->SetIsBurning(true);
    EXPECT_EQ(zone.NearestEnemy(), far);
    zone.CheckAlive();
    EXPECT_EQ(zone.EnemyAliveCount(), 2);
}

// Without a continue the rampage wins the level after the wait; with one, it does not. A player killed during the
// wait wins nothing.
TEST_F(ZonesTest, TheRampageEndsInAWinOnlyWhileThePlayerLives) {
    ExpectErrors();  // the zone names a weapon the test's catalogue lacks
    struct Row {
        bool continueLevel;
        bool playerDies;
        std::vector<bool> results;
    };
    const Row rows[] = {{false, false, {true}}, {true, false, {}}, {false, true, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.continueLevel << row.playerDies);
        FreshEngine();
        SetUp();
        Ref<CharacterBase> enemy = ReadyEnemy({0, 0, 4});
        auto& zone = Zone<MiniGunTrigger>({enemy}, 0.3f);
        zone._isContinueLevel = row.continueLevel;
        zone._weapon = "Minigun";
        Step();
        Enter(zone);
        EXPECT_EQ(GameScreenMode(), "rampage");
        Kill(enemy);
        if (row.playerDies) Kill(player);
        Step(40);
        EXPECT_EQ(results, row.results);
        EXPECT_FALSE(zone.IsActive() && !row.playerDies);
    }
}

TEST_F(ZonesTest, TheBossZoneTurnsTheViewAtItsDelaysAndFreesItAgain) {
    ExpectErrors();  // the rampage weapon is not in the test's catalogue
    Ref<CharacterBase> boss = ReadyEnemy({0, 0, 6});
    auto& zone = Zone<BossTrigger>({boss});
    zone._weapon = "Minigun";
    Step();
    Enter(zone);
    EXPECT_EQ(GameScreenMode(), "shown") << "the rampage mode on, then off again at once";
    clock().SetFrameDelta(0.1);
    Step(14);  // 1.4 s
    EXPECT_TRUE(player->IsRotateCamera);
    Step(2);  // 1.6 s
    EXPECT_FALSE(player->IsRotateCamera);
    EXPECT_EQ(player->FocusedTarget(), boss->TargetLookPoint());
    Step(18);  // 3.4 s
    EXPECT_FALSE(player->IsRotateCamera);
    Step(2);  // 3.6 s
    EXPECT_TRUE(player->IsRotateCamera);
    EXPECT_EQ(player->FocusedTarget(), nullptr);
}

// The level lists its zones with enemies apart from its other triggers, and keeps every volume off until the match.
TEST_F(ZonesTest, TheLevelListsItsAttackZonesAndSwitchesEveryVolumeOff) {
    auto& attack = Zone<AttackTrigger>({});
    auto& finish = Zone<FinishTrigger>({});
    testing::SetField(*level, "_player", player);
    level->Initialize();
    EXPECT_EQ(level->Triggers().size(), 2u);
    ASSERT_EQ(level->AttackTriggers().size(), 1u);
    EXPECT_EQ(level->AttackTriggers()[0], &attack);
    EXPECT_FALSE(attack.TriggerCollider()->enabled());
    EXPECT_FALSE(finish.TriggerCollider()->enabled());
}

// The content's zones load with their kinds and volumes; a pre-attack trigger from content names no zone until a level
// does, which is its own error at the entry.
TEST_F(ZonesTest, TheContentsZonesLoadWithTheirVolumes) {
    for (const char* name : {"AttackZone", "PickUpZone", "PreAttack", "DeathPit"}) {
        SCOPED_TRACE(name);
        Ref<SceneObject> source = Resources::LoadTemplate(std::string("Triggers/") + name);
        ASSERT_TRUE(source);
        auto* zone = source->GetComponent<TriggerBase>();
        ASSERT_TRUE(zone);
        EXPECT_TRUE(zone->TriggerCollider());
        EXPECT_EQ(source->layer(), engine::Layers::NameToLayer(LayersNames::Trigger));
    }
}

// The pick-up's tutorial comes after its delay, and not at all once the level has finished in between.
TEST_F(ZonesTest, APickUpsDelayedTutorialDoesNothingInTheFinish) {
    ExpectErrors();  // the pick-up names a weapon the test's catalogue lacks
    auto& pickUp = Zone<SelectionWeaponTrigger>({});
    pickUp._weapon = "PumpShotgun";
    pickUp._isTutor = true;
    pickUp._tutorialType = TutorialType::BulletWeapon;
    pickUp._showTutorDelay = 0.2f;
    Step();
    Enter(pickUp);
    GameStateManager::Instance()->SetGameState(GameState::Finish);
    Step(30);
    EXPECT_FALSE(ScreensManager::Instance()->GetCurrentScreen<TutorialScreenBase>());
    EXPECT_FALSE(log.Contains("_inputReader")) << "the tutorial was not even tried";
}

}  // namespace
}  // namespace game
