// The first two levels of the game's own content, played as a finger does: a press on the game screen's drag
// area starts the ride.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/EventsManager.h"
#include "gameplay/characters/movement/StaticCharacterMovement.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/input/InputInjector.h"

namespace game {
namespace {

class LevelPlayTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        clock().SetFrameDelta(1.0 / 60.0);
        testing::AddDragArea();
    }

    // Makes the tutorial location's level of that index and listens to its results.
    Ref<LevelBase> Play(size_t index) {
        Ref<LevelsManager> manager = LevelsManager::Instance();
        LocationInfo& location = manager->CurrentLocationsSettings()->_tutorialLocationInfos.at(0);
        manager->CreateLevel(&location.LocationLevels.at(index), &location, nullptr);
        Step();
        Ref<LevelBase> level = manager->CurrentLevel();
        EXPECT_TRUE(level);
        if (!level) return nullptr;
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
        engine::InputInjector::Press(0, Vector2(540, 600));
        Step(2);
        engine::InputInjector::Move(0, Vector2(560, 650));
        Step(2);
        engine::InputInjector::Release(0);
        return level;
    }

    // Plays on until the level has a result, or for a minute of game time.
    void PlayOn() {
        for (int frame = 0; frame < 3600 && results.empty(); ++frame) Step();
        Step(120);
    }

    std::vector<bool> results;
};

TEST_F(LevelPlayTest, LevelOneThePlayerRidesPastTheEnemiesIntoTheFinishAndWinsOnce) {
    Ref<LevelBase> level = Play(0);
    ASSERT_TRUE(level);
    PlayOn();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(level->Player()->IsAlive());
    EXPECT_EQ(level->Progress(), 1);
    for (const Ref<Enemy>& enemy : level->Enemies()) EXPECT_TRUE(enemy->IsAlive()) << enemy->sceneObject().name();
}

TEST_F(LevelPlayTest, LevelTwoTheEnemyOnThePathPunchesThePlayerDeadAndTheLivingEnemiesDance) {
    Ref<LevelBase> level = Play(1);
    ASSERT_TRUE(level);
    PlayOn();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(level->Player()->IsAlive());
    EXPECT_TRUE(level->Player()->RagdollController()->IsRagdoll()) << "the player falls as a ragdoll";
    ASSERT_EQ(level->Enemies().size(), 3u);
    // Culled enemies hold their animation still; seen, they all dance.
    level->GetComponent<LevelCharactersController>()->SetEnabled(false);
    for (const Ref<Enemy>& enemy : level->Enemies()) enemy->SetIsCharacterVisibleByCamera(true);
    Step(60);
    for (const Ref<Enemy>& enemy : level->Enemies()) {
        SCOPED_TRACE(enemy->sceneObject().name());
        ASSERT_TRUE(enemy->IsAlive());
        EXPECT_TRUE(enemy->EnemyAnimatorController()->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Dance"));
    }
    EXPECT_TRUE(level->Enemies()[2]->IsPunchPlayer()) << "the one on the path";
}

// Rides level 2 until the enemy on the path starts its punch; that enemy, or null when it never does.
Ref<Enemy> RideIntoThePunch(const Ref<LevelBase>& level, engine::Engine& engine) {
    Ref<Enemy> puncher = level->Enemies().at(2);
    for (int frame = 0; frame < 3600 && !puncher->IsPunchPlayer(); ++frame) engine.Step();
    return puncher->IsPunchPlayer() ? puncher : nullptr;
}

TEST_F(LevelPlayTest, AnEnemyKilledDuringItsPunchStillKillsThePlayer) {
    Ref<LevelBase> level = Play(1);
    ASSERT_TRUE(level);
    Ref<Enemy> puncher = RideIntoThePunch(level, Engine());
    ASSERT_TRUE(puncher);
    puncher->HealthComponent()->Kill(DamageType::Default, false);
    EXPECT_FALSE(puncher->IsAlive());
    EXPECT_TRUE(level->Player()->IsAlive());
    PlayOn();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(level->Player()->IsAlive());
}

TEST_F(LevelPlayTest, APunchPendingAcrossALevelChangeLeavesTheNextLevelsPlayerAlone) {
    Ref<LevelBase> level = Play(1);
    ASSERT_TRUE(level);
    ASSERT_TRUE(RideIntoThePunch(level, Engine()));
    Ref<LevelsManager> manager = LevelsManager::Instance();
    LocationInfo& location = manager->CurrentLocationsSettings()->_tutorialLocationInfos.at(0);
    manager->CreateLevel(&location.LocationLevels.at(0), &location, nullptr);
    Step();
    Ref<LevelBase> next = manager->CurrentLevel();
    ASSERT_TRUE(next);
    ASSERT_NE(next, level);
    Step(180);
    EXPECT_TRUE(next->Player()->IsAlive());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(LevelPlayTest, AFocusedTurretFiresAtThePlayersCentreOnEveryReadyEvent) {
    Ref<LevelBase> level = Play(0);
    ASSERT_TRUE(level);
    Ref<Tank> turret;
    for (const Ref<CharacterBase>& character : level->Characters()) {
        if (auto* tank = dynamic_cast<Tank*>(character.Get())) turret = Ref<Tank>(tank);
    }
    ASSERT_TRUE(turret);
    Ref<testing::RecordingWeapon> weapon = SceneObject::Create("Gun")->AddComponent<testing::RecordingWeapon>();
    turret->WeaponControllerBase()->SetCurrentWeapon(weapon);
    auto* movement = dynamic_cast<StaticCharacterMovement*>(turret->CharacterMovementBase().Get());
    ASSERT_TRUE(movement);
    movement->SetIsFocused(true);
    EventsManager::Instance().Send(Tank::StaticCharacterReadyKey);
    EventsManager::Instance().Send(Tank::StaticCharacterReadyKey);
    ASSERT_EQ(weapon->shots.size(), 2u);
    EXPECT_EQ(weapon->shots[0], level->Player()->CenterPoint()->position());
    movement->SetIsFocused(false);
    EventsManager::Instance().Send(Tank::StaticCharacterReadyKey);
    EXPECT_EQ(weapon->shots.size(), 2u) << "no longer focused";
}

}  // namespace
}  // namespace game
