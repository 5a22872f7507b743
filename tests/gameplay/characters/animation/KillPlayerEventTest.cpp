/*
 * Follows the "KillPlayer" animation event to the player's death, first by calling the receiver
 * directly and then by letting a punch clip raise it. Both tests build their levels with
 * MakePunchLevel and judge the result by the player's health; the direct one also counts OnKill
 * calls.
 */
#include <gtest/gtest.h>

#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/characters/animation/KillPlayerEventHandler.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/characters/movement/MovementFixture.h"

namespace game {
namespace {

// A level of a player with 10 health and a punching enemy whose animator object carries the kill receiver.
class KillPlayerEventTest : public testing::MovementFixture {
protected:
    void SetUp() override {
        MovementFixture::SetUp();
        CopyGameResources("Characters");
    }

    Ref<LevelBase> MakePunchLevel() {
        Ref<LevelBase> level = MakeLevel(Object("Player", "[0, 0, 0]", R"(
                {"type": "Player", "fields": {"_healthComponent": "Player:HealthComponent", "_rootTransform": "Player"}},
                {"type": "HealthComponent", "fields": {"_character": "Player:Player", "_startHealth": 10}})") +
                                         "," + Object("Enemy", "[0, 0, 1]", R"(
                {"type": "Animator", "fields": {"controller": {"asset": "Characters/Animators/Enemy"}}},
                {"type": "EnemyAnimatorController", "fields": {"_animator": "Enemy:Animator",
                    "_punchAnimation": {"asset": "Characters/Animators/Clips/EnemyShield_Punch"}}},
                {"type": "KillPlayerEventHandler"})"));
        level->Player()->HealthComponent()->Initialize();
        level->Player()->HealthComponent()->OnKill.Add([this] { ++kills; });
        return level;
    }

    // Every level made in a test adds to this one counter, so with two levels it can't tell whose
    // player died; that test compares the healths instead.
    int kills = 0;
};

TEST_F(KillPlayerEventTest, KillPlayerKillsTheLevelsPlayerOnceLockedOrNot) {
    Ref<LevelBase> level = MakePunchLevel();
    Ref<HealthComponent> health = level->Player()->HealthComponent();
    Ref<KillPlayerEventHandler> receiver = Find<KillPlayerEventHandler>(level, "Enemy");
    receiver->IsLocked = true;
    receiver->OnEvent("Punch");
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 10) << "another key does nothing";

    receiver->OnEvent("KillPlayer");
    EXPECT_LE(health->CurrentHealth(), 0) << "a locked receiver still kills";
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(health->LastDamageInfo().DamageType, DamageType::Default);

    // The lock is lifted before the second blow, so it can't be the reason the count stays at 1.
    receiver->IsLocked = false;
    receiver->OnEvent("KillPlayer");
    EXPECT_EQ(kills, 1) << "a blow after death does nothing";
}

TEST_F(KillPlayerEventTest, TheShieldsPunchClipKillsThePlayerOfItsOwnLevelOnly) {
    // The attack takes place in the level made first while a second is alive, so a receiver that
    // took the newest level's player would empty the wrong health.
    Ref<LevelBase> old = MakePunchLevel();
    Ref<LevelBase> current = MakePunchLevel();
    Ref<EnemyAnimatorController> enemy = Find<EnemyAnimatorController>(old, "Enemy");
    enemy->Initialize();
    enemy->StartAttack();
    // At 0.02 s a frame, the attack gets 0.4 s before SetPunch, and the punch then gets 1.2 s to
    // reach the clip's event.
    Step(20);
    enemy->SetPunch();
    Step(60);
    EXPECT_LE(old->Player()->HealthComponent()->CurrentHealth(), 0) << "the clip's \"KillPlayer\" reached the receiver";
    EXPECT_FLOAT_EQ(current->Player()->HealthComponent()->CurrentHealth(), 10);
}

}  // namespace
}  // namespace game
