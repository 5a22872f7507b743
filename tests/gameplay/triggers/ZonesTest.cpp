#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "framework/core/events/EventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/triggers/AttackTrigger.h"
#include "gameplay/triggers/BossTrigger.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "gameplay/triggers/MiniGunTrigger.h"
#include "gameplay/triggers/SelectionWeaponTrigger.h"
#include "gameplay/triggers/ZoneSeams.h"
#include "platform/input/InputInjector.h"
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
        minigun.clear();
        level = SceneObject::Create("Level")->AddComponent<LevelBase>();
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
        ZoneSeams::Instance().GameScreenSetActiveMinigun = [this](bool on) { minigun.push_back(on); };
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

    Ref<LevelBase> level;
    Ref<Player> player;
    std::vector<bool> results;
    std::vector<bool> minigun;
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
        EXPECT_EQ(minigun, (std::vector<bool>{true}));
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
    EXPECT_EQ(minigun, (std::vector<bool>{true, false}));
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
    std::vector<TutorialType> shown;
    ZoneSeams::Instance().ShowTutorialScreen = [&](TutorialType type) { shown.push_back(type); };
    auto& pickUp = Zone<SelectionWeaponTrigger>({});
    pickUp._weapon = "PumpShotgun";
    pickUp._isTutor = true;
    pickUp._tutorialType = TutorialType::BulletWeapon;
    pickUp._showTutorDelay = 0.2f;
    Step();
    Enter(pickUp);
    GameStateManager::Instance()->SetGameState(GameState::Finish);
    Step(30);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(log.Contains("_inputReader")) << "the tutorial was not even tried";
}

// An attack zone with a tutorial: the screen shows it at the entry; a touch dismisses it. The tutorial screen
// would slow time down meanwhile; the slow-down is set here by hand.
class ZoneTutorialTest : public ZonesTest {
protected:
    void SetUp() override {
        ZonesTest::SetUp();
        shown.clear();
        gameScreens = 0;
        ZoneSeams::Instance().ShowTutorialScreen = [this](TutorialType type) { shown.push_back(type); };
        ZoneSeams::Instance().ShowGameScreen = [this] { ++gameScreens; };
        auto* reader = SceneObject::Create("InputReader")->AddComponent<CommonInputReader>();
        reader->_downEventKey = EventKeys::GameDraggingStart;
        reader->_upEventKey = EventKeys::GameDraggingEnd;
        zone = &Zone<AttackTrigger>({ReadyEnemy({0, 0, 8})});
        zone->_isTutor = true;
        zone->_tutorialType = TutorialType::BulletWeapon;
        zone->_inputReader = Ref<CommonInputReader>(reader);
        Step();
    }

    // A finger down and up, with the drag keys the game screen sends for it.
    void Touch() {
        engine::InputInjector::Press(0, Vector2(300, 300));
        Step();
        EventsManager::Instance().Send(EventKeys::GameDraggingStart);
        engine::InputInjector::Release(0);
        Step();
        EventsManager::Instance().Send(EventKeys::GameDraggingEnd);
    }

    AttackTrigger* zone = nullptr;
    std::vector<TutorialType> shown;
    int gameScreens = 0;
};

TEST_F(ZoneTutorialTest, TheTutorialShowsOnceAndATouchBringsTheGameScreenAndTimeBack) {
    Enter(*zone);
    EXPECT_EQ(shown, std::vector<TutorialType>{TutorialType::BulletWeapon});
    TimeManager::Instance().SetTimeScale(0.001f);
    Touch();
    EXPECT_EQ(gameScreens, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Touch();
    EXPECT_EQ(gameScreens, 1) << "the reader is no longer followed";

    Enter(*zone);
    EXPECT_EQ(shown.size(), 1u) << "a second entry shows nothing";
}

TEST_F(ZoneTutorialTest, ATutorialDismissedInTheFinishLeavesTheScreensButReturnsTheTimeScale) {
    Enter(*zone);
    TimeManager::Instance().SetTimeScale(0.001f);
    GameStateManager::Instance()->SetGameState(GameState::Finish);
    Touch();
    EXPECT_EQ(gameScreens, 0) << "the result screen stays";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "so its scaled waits run";
}

}  // namespace
}  // namespace game
