/*
 * Checks how damage turns into health changes, events and death for enemies, the player and the
 * shield. Most of the enemy tests get their character from ReadyEnemy, which attaches recorders,
 * initializes it and empties the list, so the list then holds just what the test itself causes.
 * Comparing whole lists checks the order of events as well as their presence. Delayed effects,
 * such as the hit impulse and the end of the slow motion, are checked by stepping a counted number
 * of frames.
 */
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "platform/physics/SphereCollider.h"

namespace game {
namespace {

using testing::SetField;
using Calls = std::vector<std::string>;

class HealthTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
    }

    // Each one stands apart from the last, so a table's rows do not touch.
    // Recorded from before its set-up, so the test's handlers come first and show the order of the raises.
    Ref<Enemy> ReadyEnemy(const std::string& kind = "EnemyRunner") {
        // The running count spaces the characters: the first stands at x = 0, the second at 3, the
        // third at 6.
        Ref<Enemy> enemy = Spawn<Enemy>(kind, {3.0f * static_cast<float>(spawned++), 0, 0});
        Record(enemy);
        enemy->Initialize();
        Step();
        // Drops whatever set-up and the first frame raised, so that expected lists start with the
        // test's own action.
        events.clear();
        return enemy;
    }

    // Every event of a kill, named in the order they come.
    void Record(const Ref<CharacterBase>& character) {
        Ref<HealthComponent> health = character->HealthComponent();
        // The value is cut to a whole number, so these names tell apart whole points of health
        // only.
        health->OnHealthChanged.Add([this](float value) { events.push_back("health " + std::to_string(int(value))); });
        health->OnTakeHit.Add([this] { events.push_back("take hit"); });
        health->OnKill.Add([this] { events.push_back("kill"); });
        character->OnKilled.Add([this](Ref<CharacterBase>) { events.push_back("killed"); });
    }

    static DamageInfo Hit(DamageType type, float damage) {
        DamageInfo info;
        info.DamageType = type;
        info.Damage = damage;
        return info;
    }

    // Shared by all recorded characters of a test, without a mark of whose event it is; ReadyEnemy
    // empties it on each call.
    Calls events;
    int spawned = 0;
};

// Each row starts from a new enemy with 10 health, so a hit of 3 leaves 7. The mixed row is
// Explosion with Cutting against an immunity to Explosion: the Cutting bit is left over, so the
// hit lands.
TEST_F(HealthTest, TryDamageAcceptsOrRefusesByTypeImmunityAndHealth) {
    struct Case {
        const char* name;
        DamageType type;
        DamageType immunity;
        float damage;
        bool oneShot;
        bool accepted;
        float health;
        Calls events;
    };
    const DamageType all = DamageType::Default | DamageType::Explosion | DamageType::Cutting | DamageType::Splat;
    const Case cases[] = {
        {"None lands through every immunity", DamageType::None, all, 3, false, true, 7, {"health 7", "take hit"}},
        {"a mixed type lands unless all its bits are immune", DamageType::Explosion | DamageType::Cutting,
         DamageType::Explosion, 3, false, true, 7, {"health 7", "take hit"}},
        {"an immune type is refused", DamageType::Explosion, DamageType::Explosion, 3, false, false, 10, {}},
        {"no damage still counts as a hit", DamageType::Default, DamageType::None, 0, false, true, 10,
         {"health 10", "take hit"}},
        {"one shot takes all", DamageType::Default, DamageType::None, 1, true, true, 0,
         {"health 0", "take hit", "kill", "killed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Enemy> enemy = ReadyEnemy();
        SetField(*enemy->HealthComponent(), "_notAffectedDamageType", c.immunity);
        DamageInfo info = Hit(c.type, c.damage);
        info.IsOneShot = c.oneShot;
        EXPECT_EQ(enemy->HealthComponent()->TryDamage(info), c.accepted);
        EXPECT_EQ(enemy->HealthComponent()->CurrentHealth(), c.health);
        EXPECT_EQ(events, c.events);
        if (c.oneShot) {
            // The hit asked for 1, but a one-shot hit is recorded with the full health it took,
            // 10.
            EXPECT_EQ(enemy->HealthComponent()->LastDamageInfo().Damage, 10);
        }
    }
}

TEST_F(HealthTest, ADeadCharacterRefusesEveryHitAndRaisesNothing) {
    Ref<Enemy> enemy = ReadyEnemy();
    enemy->HealthComponent()->Kill(DamageType::Default, false);
    events.clear();
    EXPECT_FALSE(enemy->HealthComponent()->TryDamage(Hit(DamageType::Default, 1)));
    // The form without arguments must be refused too; the empty list below covers both calls.
    enemy->HealthComponent()->TryDamage();
    EXPECT_TRUE(events.empty());
}

TEST_F(HealthTest, AnEnemysKillRunsInOrderAndEndsInARagdollAndASlowMotionEndedInRealTime) {
    Ref<Enemy> enemy = ReadyEnemy();
    SetField(*enemy, "_killTimeScaleInfo", TimeChangeInfo{0.05f, 0.1f});
    // Hidden first, so that being visible after the kill can only come from the kill itself.
    enemy->SetIsCharacterVisibleByCamera(false);
    // Added after set-up, so it runs behind the enemy's own kill handler, which is why "killed"
    // stands before it in the list. Slicing is still closed at this point and opens only by the
    // time TryDamage returns.
    enemy->HealthComponent()->OnKill.Add([&] {
        events.push_back(enemy->SliceController()->CanSlice() ? "can slice too early" : "not sliceable yet");
    });
    DamageInfo info = Hit(DamageType::Default, 10);
    info.UseTimeScaleOnKill = true;
    info.HitRigidbody = enemy->HipsRigidbody();
    info.ForceDirection = Vector3::forward();
    info.Force = 5;
    ASSERT_TRUE(enemy->HealthComponent()->TryDamage(info));
    EXPECT_EQ(events, (Calls{"health 0", "take hit", "kill", "killed", "not sliceable yet"}));
    EXPECT_TRUE(enemy->SliceController()->CanSlice());
    EXPECT_TRUE(enemy->IsCharacterVisibleByCamera()) << "forced visible";
    EXPECT_TRUE(enemy->RagdollController()->IsRagdoll()) << "released for good";
    EXPECT_FALSE(enemy->MainCollider()->enabled());

    const float slow = enemy->KillTimeScaleInfo().TimeScale;
    // Ten frames are 0.2 s, so the enemy's slow motion has to last longer than that for the next
    // check to hold.
    Step(10);
    EXPECT_NEAR(engine::Time::timeScale(), slow, 1e-4f) << "the slow motion holds";
    // The hold is counted in real time: at 1/50 s frames it ends after its duration and the switch back.
    const int frames = static_cast<int>(std::ceil((enemy->KillTimeScaleDuration() +
                                                   enemy->KillTimeScaleInfo().SwitchDuration) / 0.02)) + 2;
    // The count is rounded up with two frames to spare: 0.31 s in total would give 16 + 2 = 18.
    // The ten frames already stepped come on top.
    Step(frames);
    EXPECT_NEAR(engine::Time::timeScale(), 1, 1e-4f);
}

TEST_F(HealthTest, ASecondDisposeRaisesNothingAndHidingKillsOnceEvenThoughItDisposesInsideTheKill) {
    Ref<Enemy> enemy = ReadyEnemy();
    // Hiding goes through a normal kill, so it raises the same four events, once each, although
    // the teardown happens within it.
    enemy->HideCharacter();
    EXPECT_EQ(events, (Calls{"health 0", "take hit", "kill", "killed"}));
    EXPECT_FALSE(enemy->MainCollider()->sceneObject().activeSelf());
    events.clear();
    enemy->Dispose();
    enemy->Dispose();
    Step(3);
    EXPECT_TRUE(events.empty());
    // The body stays limp after the teardown while its controller is switched off, so the two
    // flags differ here.
    EXPECT_TRUE(enemy->RagdollController()->IsRagdoll());
    EXPECT_FALSE(enemy->RagdollController()->IsActive());
}

TEST_F(HealthTest, APlayersHitImpulseComesTwoFramesLaterExceptForACut) {
    // The cut is the counterpart: same force, same frames, and yet no push may arrive.
    for (DamageType type : {DamageType::Default, DamageType::Cutting}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Starts 5 m up, so that contact with the ground does not add to the velocity being
        // measured.
        Ref<Player> player = Spawn<Player>("Player", {3.0f * static_cast<float>(spawned++), 5, 0});
        player->Initialize();
        Ref<engine::Rigidbody> hips = player->HipsRigidbody();
        // Loose and weightless, so only the impulse moves it.
        for (engine::Rigidbody* body : player->GetComponentsInChildren<engine::Rigidbody>()) {
            body->SetConstraints(engine::RigidbodyConstraints::None);
            body->SetUseGravity(false);
        }
        DamageInfo info = Hit(type, 1);
        info.ForceDirection = Vector3::right();
        info.Force = 40;
        ASSERT_TRUE(player->HealthComponent()->TryDamage(info));
        Step();
        EXPECT_NEAR(hips->velocity().x, 0, 0.01f) << "not in the next frame";
        // Three frames have passed since the hit by now, which leaves the delayed impulse time to
        // show in the velocity.
        Step(2);
        if (type == DamageType::Cutting) {
            EXPECT_NEAR(hips->velocity().x, 0, 0.01f);
        } else {
            EXPECT_GT(hips->velocity().x, 0.1f);
        }
    }
}

TEST_F(HealthTest, AThreeHitShieldBreaksOnTheThirdHitAndComesOffWithAPush) {
    Ref<Enemy> enemy = ReadyEnemy("EnemyShield");
    Ref<ArmorComponent> shield = enemy->ShieldComponent();
    ASSERT_TRUE(shield);
    Ref<engine::Animator> animator = enemy->EnemyAnimatorController()->Animator();
    EXPECT_TRUE(animator->GetBool("UpperBody"));
    int destroyed = 0;
    shield->OnArmorDestroy.Add([&] { ++destroyed; });
    ArmorDamageInfo info;
    info.ArmorForce = 200;
    info.DirectionForce = Vector3::back();
    // The fourth hit goes beyond the breaking one to show that the destroy event is not raised
    // again.
    for (int hit = 1; hit <= 4; ++hit) {
        shield->Damage(info);
        EXPECT_EQ(destroyed, hit >= 3 ? 1 : 0) << "hit " << hit;
    }
    EXPECT_FALSE(animator->GetBool("UpperBody")) << "the upper-body layer goes off with the shield";
    // The shield's body has to be released from its constraints, or the push checked below could
    // not move it.
    EXPECT_EQ(shield->ArmorRigidbody()->constraints(), engine::RigidbodyConstraints::None);
    Step(3);
    // Negative because the force was directed back, along -z.
    EXPECT_LT(shield->ArmorRigidbody()->velocity().z, -0.1f) << "pushed the next frame";
}

}  // namespace
}  // namespace game
