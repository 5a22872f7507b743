// The game's own levels, played as a finger does: a tap on the game screen's drag area starts the ride, and
// a finger that never shoots lets the zones' enemies come.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventsManager.h"
#include "gameplay/characters/movement/StaticCharacterMovement.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/support/PlayFixture.h"

namespace game {
namespace {

class LevelPlayTest : public testing::PlayTest {
protected:
    // Makes the level of that index in the tutorial location (or the first normal one), listens to its results and
    // starts the ride with a tap.
    Ref<LevelBase> Play(size_t index, bool tutorial = true) {
        Ref<LevelsManager> manager = LevelsManager::Instance();
        Ref<LocationsSettings> catalogue = manager->CurrentLocationsSettings();
        LocationInfo& location = (tutorial ? catalogue->_tutorialLocationInfos : catalogue->_locationInfos).at(0);
        manager->CreateLevel(&location.LocationLevels.at(index), &location, nullptr);
        Step();
        Ref<LevelBase> level = manager->CurrentLevel();
        EXPECT_TRUE(level);
        if (!level) return nullptr;
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
        finger->Tap(Vector2(540, 600));
        return level;
    }

    // Plays on without a shot until the level has a result, or for a minute of game time.
    void PlayOn() {
        for (int frame = 0; frame < 3600 && results.empty(); ++frame) Step();
        Step(120);
    }

    std::vector<bool> results;
};

TEST_F(LevelPlayTest, TheFirstZonesEnemiesPunchAnUnarmedFingersPlayerDeadAndTheLivingEnemiesDance) {
    Ref<LevelBase> level = Play(0);
    ASSERT_TRUE(level);
    PlayOn();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(level->Player()->IsAlive());
    EXPECT_TRUE(level->Player()->RagdollController()->IsRagdoll()) << "the player falls as a ragdoll";
    bool punched = false;
    // Culled enemies hold their animation still; seen, they all dance.
    level->GetComponent<LevelCharactersController>()->SetEnabled(false);
    for (const Ref<Enemy>& enemy : level->Enemies()) enemy->SetIsCharacterVisibleByCamera(true);
    Step(60);
    for (const Ref<Enemy>& enemy : level->Enemies()) {
        SCOPED_TRACE(enemy->sceneObject().name());
        ASSERT_TRUE(enemy->IsAlive());
        EXPECT_TRUE(enemy->EnemyAnimatorController()->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Dance"));
        punched = punched || enemy->IsPunchPlayer();
    }
    EXPECT_TRUE(punched);
}

// Rides level 1 until an enemy of its first zone starts its punch; that enemy, or null when none does.
Ref<Enemy> RideIntoThePunch(const Ref<LevelBase>& level, engine::Engine& engine) {
    for (int frame = 0; frame < 3600; ++frame) {
        for (const Ref<Enemy>& enemy : level->Enemies())
            if (enemy->IsPunchPlayer()) return enemy;
        engine.Step();
    }
    return nullptr;
}

TEST_F(LevelPlayTest, AnEnemyKilledDuringItsPunchStillKillsThePlayer) {
    Ref<LevelBase> level = Play(0);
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
    Ref<LevelBase> level = Play(0);
    ASSERT_TRUE(level);
    ASSERT_TRUE(RideIntoThePunch(level, Engine()));
    Ref<LevelsManager> manager = LevelsManager::Instance();
    LocationInfo& location = manager->CurrentLocationsSettings()->_tutorialLocationInfos.at(0);
    manager->CreateLevel(&location.LocationLevels.at(1), &location, nullptr);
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
    Ref<LevelBase> level = Play(0, false);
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
