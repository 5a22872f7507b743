#include <gtest/gtest.h>

#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/utils/LayersNames.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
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

public:
    Ref<Player> player;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.sceneObject().layer() != engine::Layers::NameToLayer(LayersNames::Trigger)) return;
        TriggerBase* trigger = other.sceneObject().GetComponent<TriggerBase>();
        if (!trigger || !player) return;
        trigger->AnyCharacterTrigger(*player);
        trigger->PlayerCharacterTrigger(*player);
    }
};

class FinishTriggerTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));
        level = SceneObject::Create("Level")->AddComponent<LevelBase>();
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
    }

    // A volume 1 m deep across the road at z = 5.
    FinishTrigger& MakeFinish(Transform* parent, CharacterTeam disableAfter) {
        Ref<SceneObject> object = SceneObject::Create("Finish", parent);
        object->SetLayer(engine::Layers::NameToLayer(LayersNames::Trigger));
        object->transform().SetPosition({0, 0, 5});
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize({4, 4, 1});
        auto* finish = object->AddComponent<FinishTrigger>();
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
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 5});
        object->AddComponent<PlayerTriggerContact>()->player = player;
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
    Step(42);  // past 1.2 s the body is through the volume
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Finish);
    EXPECT_FALSE(finish.TriggerCollider()->enabled()) << "the player's team disables the volume after its entry";
    ASSERT_EQ(engine::Vibrator::records().size(), 1u);

    body->SetVelocity({0, 0, -5});
    Step(90);
    EXPECT_EQ(results.size(), 1u) << "riding back through the switched-off volume finishes nothing";
}

TEST_F(FinishTriggerTest, AVolumeKeptOnForThePlayerFinishesOnlyOnce) {
    ExpectErrors();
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
    const struct {
        CharacterTeam listed;
        bool afterAny, afterEnemy;
    } cases[] = {{CharacterTeam::None, true, true},
                 {CharacterTeam::Enemy, true, false},
                 {CharacterTeam::Player, true, true},
                 {CharacterTeam::All, true, false}};
    for (const auto& c : cases) {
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
    FinishTrigger& finish = MakeFinish(nullptr, CharacterTeam::None);
    auto* player = SceneObject::Create("Player")->AddComponent<Player>();
    finish.PlayerCharacterTrigger(*player);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains("FinishTrigger on 'Finish' stands in no level"));
}

}  // namespace
}  // namespace game
