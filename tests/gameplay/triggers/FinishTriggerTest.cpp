/*
 * Checks that a player's entry into a finish volume wins the level, and that the level takes one
 * result however often the volume is met. The first fixture builds level, volume and player in
 * code and drives a physics body through the volume, so a real collider contact starts the entry.
 * The second loads the level from a template it writes itself, so the entry passes through the
 * character's own contact components and the volume follows the level's set-up and match start.
 * Both collect what OnLevelFinished reports. The step counts assume 60 steps a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/utils/LayersNames.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "platform/content/ProjectSettings.h"
#include "platform/core/Layers.h"
#include "platform/os/Vibrator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Stands in for the characters' own contact handling: a body part that enters a "Trigger" volume carrying a
// trigger reports the character's entry, the way a living player's does.
class PlayerTriggerContact : public Behaviour {
    ENGINE_TYPE(PlayerTriggerContact, Behaviour)

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.sceneObject().layer() != engine::Layers::NameToLayer(LayersNames::Trigger)) return;
        TriggerBase* trigger = other.sceneObject().GetComponent<TriggerBase>();
        Player* player = sceneObject().GetComponent<Player>();
        // An object on the Trigger layer need not carry a trigger, and the touching body need not
        // be a player; either case is ignored.
        if (!trigger || !player) return;
        // The general entry goes first, then the player's own. The finish comes from the second
        // call: the test of a finish outside any level makes that call alone and gets the finish's
        // error.
        trigger->AnyCharacterTrigger(*player);
        trigger->PlayerCharacterTrigger(*player);
    }
};

// Each test starts with a fresh level whose results land in the vector, so an empty vector means
// that the level was never finished.
class FinishTriggerTest : public testing::SaveDirectoryTest {
protected:
    void SetUp() override {
        testing::SaveDirectoryTest::SetUp();
        ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));
        level = SceneObject::Create("Level")->AddComponent<LevelBase>();
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
    }

    // A volume 1 m deep across the road at z = 5.
    FinishTrigger& MakeFinish(Transform* parent, CharacterTeam disableAfter) {
        // A null parent leaves the finish outside the level, which the tests of a missing level
        // and of the team lists use.
        Ref<SceneObject> object = SceneObject::Create("Finish", parent);
        object->SetLayer(engine::Layers::NameToLayer(LayersNames::Trigger));
        // With a depth of 1 the volume covers z from 4.5 to 5.5, and with a width of 4 it covers x
        // from -2 to 2.
        object->transform().SetPosition({0, 0, 5});
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize({4, 4, 1});
        auto* finish = object->AddComponent<FinishTrigger>();
        // The trigger's fields are filled by hand here, as no template supplies them.
        finish->_triggerCollider = volume;
        finish->_disableAfterTriggerTeams = disableAfter;
        finish->_feedback = ImpactFeedback::Heavy;
        return *finish;
    }

    // The player's body rolls down the road at 5 m/s from z = 0, through the volume and back again.
    Ref<engine::Rigidbody> MakeRider() {
        Ref<SceneObject> object = SceneObject::Create("Player", &level->transform());
        object->SetLayer(engine::Layers::NameToLayer(LayersNames::Character));
        auto* player = object->AddComponent<Player>();
        // With a radius of 0.3 the body first touches the volume at z = 4.2, after 0.84 s at 5
        // m/s.
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // This scene has no ground. Under ordinary gravity the body would have dropped about 3.5 m
        // by the time it reached the volume, and so pass below its lower edge at y = -2.
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 5});
        (void)player;
        object->AddComponent<PlayerTriggerContact>();
        return body;
    }

    Ref<LevelBase> level;
    std::vector<bool> results;
};

TEST_F(FinishTriggerTest, ThePlayersBodyEnteringTheVolumeWinsTheLevelOnce) {
    FinishTrigger& finish = MakeFinish(&level->transform(), CharacterTeam::Player);
    Ref<engine::Rigidbody> body = MakeRider();
    Step(30);  // 0.5 s: 2.5 m, short of the volume
    EXPECT_TRUE(results.empty());
    // 72 steps in all make 1.2 s and 6 m, so the back of the sphere is at z = 5.7, clear of the
    // volume's far side at 5.5.
    Step(42);  // past 1.2 s the body is through the volume
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Finish);
    EXPECT_FALSE(finish.TriggerCollider()->enabled()) << "the player's team disables the volume after its entry";
    ASSERT_EQ(engine::Vibrator::records().size(), 1u);

    // 90 steps are 1.5 s, which takes the body 7.5 m back, from z = 6 to about -1.5, across the
    // whole volume.
    body->SetVelocity({0, 0, -5});
    Step(90);
    EXPECT_EQ(results.size(), 1u) << "riding back through the switched-off volume finishes nothing";
}

// The level made from a template, as the flow makes it.
class FinishTriggerLevelTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        testing::LevelsFixture::SetUp();
        ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));
        // The flow's catalogue, which the level's characters reach for their level.
        WriteCatalogue({}, {{"Road", {{"Road_1"}}}});
    }

    // A level whose player has that many body parts side by side, each reporting its entry through the
    // character's own contact handling, and a finish volume across the road at z = 5.
    void WriteFinishLevel(int parts) {
        std::string bodies;
        for (int i = 0; i < parts; ++i) {
            const std::string name = "Body" + std::to_string(i);
            // The parts stand 0.7 apart, centred on x = 0: three of them get x = -0.7, 0 and 0.7.
            // With a radius of 0.3 that leaves a gap of 0.1 between neighbours, and all stay
            // inside the 4 m wide volume. A single part gets x = 0.
            bodies += std::string(i ? ", " : "") + R"({"name": ")" + name + R"(", "layer": "Ragdoll", "components": [
                {"type": "Transform", "fields": {"localPosition": [)" + std::to_string(i * 0.7 - (parts - 1) * 0.35) +
                      R"(, 0, 0]}},
                {"type": "SphereCollider", "fields": {"radius": 0.3}},
                {"type": "Rigidbody", "fields": {"useGravity": false}},
                {"type": "CollisionEntity", "fields": {"_characterCollision": "Player:CharacterCollisionController",
                    "_canSendTriggerCollisions": true, "_rigidbody": "Player/)" + name + R"(:Rigidbody"}}]})";
        }
        // References are written as an object path with a component type after the colon, so
        // renaming an object here means changing each path to it. The finish names no teams to
        // disable after, so these tests run with the trigger's default.
        WriteResource("FinishLevel.template", R"({
        "components": [{"type": "LevelBase", "fields": {"_player": "Player"}}],
        "children": [
            {"name": "Player", "layer": "Character", "components": [
                {"type": "Player", "fields": {"_team": "Player", )" + testing::PlayerParts("Player").fields + "}}, " +
                                                  testing::PlayerParts("Player").components + R"(],
             "children": [)" + bodies + R"(]},
            {"name": "Finish", "layer": "Trigger", "components": [
                {"type": "Transform", "fields": {"localPosition": [0, 0, 5]}},
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 1]}},
                {"type": "FinishTrigger", "fields": {"_triggerCollider": "Finish:BoxCollider"}}]}]})");
    }

    // The level made and set up, its results listened to.
    Ref<LevelBase> MakeLevel() {
        Ref<SceneObject> made = Instantiate(*Resources::LoadTemplate("FinishLevel"));
        Ref<LevelBase> played = made->GetComponent<LevelBase>();
        // The listener is added before the set-up, so no result from then on can be missed.
        played->OnLevelFinished.Add([this](bool isWin) { finished.push_back(isWin); });
        played->Initialize();
        return played;
    }

    // The index must be below the number of parts given to WriteFinishLevel, because the found
    // transform is used without a check.
    static Ref<engine::Rigidbody> Body(const LevelBase& level, int index) {
        return level.transform().Find("Player/Body" + std::to_string(index))->sceneObject().GetComponent<engine::Rigidbody>();
    }

    std::vector<bool> finished;
};

TEST_F(FinishTriggerLevelTest, TheVolumeIsOffFromTheLevelsSetUpUntilItsMatchStarts) {
    WriteFinishLevel(1);
    Ref<LevelBase> played = MakeLevel();
    Ref<engine::Rigidbody> body = Body(*played, 0);

    body->SetVelocity({0, 0, 5});
    Step(90);
    // Guards the next check: 7.5 m of travel proves that the body really crossed the volume, so
    // the empty result comes from the volume being off and not from a body that never arrived.
    ASSERT_GT(body->position().z, 6);
    EXPECT_TRUE(finished.empty()) << "the volume is off before the match";

    played->StartMatch();
    // The body is now beyond the volume and has to come back through it, since the win needs a new
    // entry after the match has started.
    body->SetVelocity({0, 0, -5});
    Step(90);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(FinishTriggerLevelTest, ThreeBodyPartsEnteringTheVolumeInOneStepWinOnce) {
    WriteFinishLevel(3);
    Ref<LevelBase> played = MakeLevel();
    played->StartMatch();
    // Equal speeds from the same z bring all three parts to the volume in the same step.
    for (int i = 0; i < 3; ++i) Body(*played, i)->SetVelocity({0, 0, 5});
    Step(90);
    ASSERT_GT(Body(*played, 2)->position().z, 6);
    EXPECT_EQ(finished, std::vector<bool>{true});
    // The single result above would not be enough, as the level refuses a second one anyway. A
    // repeated attempt shows up only as a logged error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "no second finish was tried";
}

TEST_F(FinishTriggerTest, AVolumeKeptOnForThePlayerFinishesOnlyOnce) {
    ExpectErrors();
    // Only the enemy team is listed, so the player's entry leaves the volume on and the way back
    // enters it again. This time the level itself must refuse the second result, which it does
    // with an error.
    FinishTrigger& finish = MakeFinish(&level->transform(), CharacterTeam::Enemy);
    Ref<engine::Rigidbody> body = MakeRider();
    Step(72);
    body->SetVelocity({0, 0, -5});
    Step(72);
    EXPECT_TRUE(finish.TriggerCollider()->enabled());
    EXPECT_EQ(results, std::vector<bool>{true}) << "the level takes one result";
    EXPECT_TRUE(log.Contains("finished already"));
}

TEST_F(FinishTriggerTest, EachTeamsEntryDisablesTheVolumeOnlyWhenListed) {
    // The two flags are the volume's expected state after the general entry and then after the
    // enemy's. The general entry switches off nothing in any row; the enemy's does so only where
    // Enemy or All is listed.
    const struct {
        CharacterTeam listed;
        bool afterAny, afterEnemy;
    } cases[] = {{CharacterTeam::None, true, true},
                 {CharacterTeam::Enemy, true, false},
                 {CharacterTeam::Player, true, true},
                 {CharacterTeam::All, true, false}};
    for (const auto& c : cases) {
        // Each row needs its own volume, since one switched off by an earlier row would spoil the
        // next.
        FinishTrigger& trigger = MakeFinish(nullptr, c.listed);
        auto* enemy = SceneObject::Create("Enemy")->AddComponent<Enemy>();
        trigger.AnyCharacterTrigger(*enemy);
        EXPECT_EQ(trigger.TriggerCollider()->enabled(), c.afterAny) << static_cast<int>(c.listed);
        trigger.EnemyCharacterTrigger(*enemy);
        EXPECT_EQ(trigger.TriggerCollider()->enabled(), c.afterEnemy) << static_cast<int>(c.listed);
    }
}

TEST_F(FinishTriggerTest, AFinishOutsideAnyLevelIsAnErrorAndWinsNothing) {
    ExpectErrors();
    // The fixture's level exists in the scene, but the finish is not below it. The empty results
    // show that the finish does not fall back on that level.
    FinishTrigger& finish = MakeFinish(nullptr, CharacterTeam::None);
    auto* player = SceneObject::Create("Player")->AddComponent<Player>();
    finish.PlayerCharacterTrigger(*player);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains("FinishTrigger on 'Finish' stands in no level"));
}

}  // namespace
}  // namespace game
