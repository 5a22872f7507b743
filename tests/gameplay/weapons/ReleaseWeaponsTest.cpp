/*
 * Fires the hitscan gun and the knife thrower through TryShot and moves a fist into bodies, with
 * characters that have real colliders. TryShot takes the aimed point and whether the aim ray hit
 * something. The hitscan gun kills within that call, the knife leaves after a delay, and the punch
 * acts on touching. A weapon has to be unblocked first, which Weapon does for the first two and
 * the punch test does by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/projectiles/Knife.h"
#include "gameplay/weapons/KnifeController.h"
#include "gameplay/weapons/Punch.h"
#include "gameplay/weapons/RaycastWeapon.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {
namespace {

using testing::SetField;

// The hitscan gun, the knife thrower and the punch from the content, among the content's characters on real physics
// (0.02 s frames).
class ReleaseWeaponsTest : public testing::CharacterContentTest {
protected:
    // The player stands at z = -6, behind the weapons placed at the origin, and out of the way of
    // shots toward +z.
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
        player = Spawn<Player>("Player", {0, 0, -6});
        player->Initialize();
    }

    // Copies a weapon from the content and prepares it in order: position, owner, Initialize,
    // unblock. The owner is the player, whose team the thrown knife is expected to carry.
    template <class T>
    Ref<T> Weapon(const std::string& name) {
        Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate("Weapons/" + name));
        copy->transform().SetPosition({0, 1.2f, 0});
        Ref<T> weapon(copy->GetComponent<T>());
        weapon->SetCharacterOwner(Ref<CharacterBase>(player.Get()));
        weapon->Initialize();
        weapon->SetIsBlockWeapon(false);
        return weapon;
    }

    // An initialised runner at the given place; a test that needs special fields sets them on the
    // result.
    Ref<Enemy> ReadyEnemy(const Vector3& at) {
        Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner", at);
        enemy->Initialize();
        return enemy;
    }

    // Every knife copy that flies now.
    std::vector<Knife*> Flying() const {
        // Searches from all scene roots, so a knife is found whatever its parent is. Inactive and
        // destroyed knives are left out, and an empty result means that nothing was thrown.
        std::vector<Knife*> knives;
        for (SceneObject* root : engine::Engine::Instance().scene().roots())
            for (Knife* knife : root->GetComponentsInChildren<Knife>())
                if (knife->IsActive() && !knife->IsDestroyed()) knives.push_back(knife);
        return knives;
    }

    // Owner of the weapons made by Weapon, and the target of the punch test.
    Ref<Player> player;
};

TEST_F(ReleaseWeaponsTest, AHitscanMissCastsNoMuzzleRayAndAHitVanishesTheEnemyInAScaledKillEffect) {
    Ref<Enemy> enemy = ReadyEnemy({0, 0, 6});
    SetField(*enemy, "_scaleFactor", 1.5f);
    Ref<RaycastWeapon> gun = Weapon<RaycastWeapon>("HitscanGun");
    Step();
    // At the weapon's own height of 1.2 and straight ahead, so the expected direction is plain
    // forward.
    const Vector3 chest(0, 1.2f, 6);

    // The point lies on the enemy, yet the flag says that the aim ray missed. If the gun cast its
    // own ray anyway, the enemy would die here.
    gun->TryShot(chest, false);
    Step();
    EXPECT_TRUE(enemy->IsAlive()) << "the aim ray missed: no ray from the muzzle";
    EXPECT_GT(Vector3::Dot(gun->transform().forward(), Vector3::forward()), 0.99f) << "the gun still turned";

    gun->TryShot(chest, true);
    // No frame is stepped in between: the hit kills inside TryShot.
    EXPECT_FALSE(enemy->IsAlive());
    ParticleSystem* nearest = nullptr;
    // The scene may hold other particle systems, so the one closest to the enemy is taken, and its
    // distance is then checked to be practically zero.
    float best = std::numeric_limits<float>::max();
    for (SceneObject* root : engine::Engine::Instance().scene().roots())
        for (ParticleSystem* particles : root->GetComponentsInChildren<ParticleSystem>()) {
            const float distance = (particles->transform().position() - enemy->MainTransform()->position()).magnitude();
            if (distance < best) {
                best = distance;
                nearest = particles;
            }
        }
    ASSERT_NE(nearest, nullptr);
    EXPECT_LT(best, 1e-3f) << "the kill effect stands at the character";
    // The effect takes its size from the enemy's _scaleFactor of 1.5 set above.
    EXPECT_EQ(nearest->transform().localScale(), Vector3::one() * 1.5f);
}

TEST_F(ReleaseWeaponsTest, AKnifeLeavesAfterItsDelayInRealTimeUnderSlowMotionPlacedAndFlaggedFirst) {
    Ref<KnifeController> thrower = Weapon<KnifeController>("KnifeThrower");
    Step();
    // At this scale a delay in game time would last 0.15 / 0.05 = 3 s, or 150 frames. In real time
    // it ends in the eighth frame, at 0.16 s.
    TimeManager::Instance().SetTimeScale(0.05f);
    thrower->TryShot(Vector3(0, 1.2f, 10), true);
    Step(7);  // 0.14 s of the 0.15 s delay
    EXPECT_TRUE(Flying().empty());
    Step();
    const std::vector<Knife*> knives = Flying();
    ASSERT_EQ(knives.size(), 1u);
    Knife& knife = *knives.front();
    // Read in the frame the knife appears, so the flags and the team must be set as part of the
    // throw.
    EXPECT_TRUE(knife.IsWeaponSpawn());
    EXPECT_TRUE(knife.IsRaycasting());
    EXPECT_EQ(knife.Team, CharacterTeam::Player);
    const Vector3 at = knife.transform().position();
    EXPECT_LT((at - thrower->SpawnBulletPoint()->position()).magnitude(), 0.05f) << "it starts from the thrower";
    Step();
    // The flight, unlike the delay, follows the time scale: 22 * 0.02 * 0.05 = 0.022 units in one
    // frame.
    EXPECT_NEAR((knife.transform().position() - at).magnitude(), 22 * 0.02f * 0.05f, 1e-3f) << "scaled speed";
}

TEST_F(ReleaseWeaponsTest, NoThrowWhenBlockedOrDisposedBeforeTheDelay) {
    Ref<KnifeController> thrower = Weapon<KnifeController>("KnifeThrower");
    thrower->SetIsBlockWeapon(true);
    thrower->EndDragging();
    // 20 frames are 0.4 s, well past the 0.15 s delay, so a throw that was merely late would be
    // seen.
    Step(20);
    EXPECT_TRUE(Flying().empty()) << "blocked";

    thrower->SetIsBlockWeapon(false);
    thrower->TryShot(Vector3(0, 1.2f, 10), true);
    // Dispose must cancel the pending throw, which would otherwise run on a weapon already given
    // up.
    thrower->Dispose();
    Step(20);
    EXPECT_TRUE(Flying().empty()) << "disposed while the throw waited";
}

TEST_F(ReleaseWeaponsTest, ANegativeThrowDelayIsAnErrorAndNothingIsThrown) {
    Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate("Weapons/KnifeThrower"));
    Ref<KnifeController> thrower(copy->GetComponent<KnifeController>());
    // Set before Initialize, where the value is checked. That is why the copy is not made through
    // Weapon.
    SetField(*thrower, "_throwDelay", -0.1f);
    ExpectErrors();
    thrower->Initialize();
    // Exactly one error is expected, so the message is not repeated by a second check.
    EXPECT_EQ(log.Count(engine::LogType::Error, "field '_throwDelay'"), 1u);
    thrower->TryShot(Vector3(0, 1, 10), true);
    Step(5);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ReleaseWeaponsTest, APunchKillsOnlyPlayerTeamBodyParts) {
    Ref<Enemy> enemy = ReadyEnemy({4, 0, 0});
    Ref<SceneObject> crate = Instantiate(*Resources::LoadTemplate("Props/Crate"), Vector3(-4, 0.5f, 0),
                                         Quaternion::identity());
    Ref<SceneObject> fist = SceneObject::Create("Fist");
    // The fist is a kinematic trigger on the Trigger layer, moved by the test and not by physics.
    // It waits at a height of 10, away from everything, until a touch.
    fist->SetLayer(engine::Layers::NameToLayer(LayersNames::Trigger));
    fist->transform().SetPosition({0, 10, 0});
    auto* volume = fist->AddComponent<engine::SphereCollider>();
    volume->SetIsTrigger(true);
    volume->SetRadius(0.3f);
    auto* body = fist->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    Ref<Punch> punch(fist->AddComponent<Punch>());
    punch->SetIsBlockWeapon(false);
    Step();
    // Two frames at the target let physics report the contact, and two frames back at the height
    // end it, so the next touch counts as a new entry.
    auto touch = [&](const Vector3& at) {
        fist->transform().SetPosition(at);
        Step(2);
        fist->transform().SetPosition({0, 10, 0});
        Step(2);
    };

    // One unit above the enemy's position, to reach its body and not the ground.
    touch(enemy->MainTransform()->position() + Vector3(0, 1, 0));
    touch(crate->transform().position());
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_TRUE(player->IsAlive());

    punch->SetIsBlockWeapon(true);
    touch(player->MainTransform()->position() + Vector3(0, 1, 0));
    EXPECT_TRUE(player->IsAlive()) << "a blocked fist does nothing";

    punch->SetIsBlockWeapon(false);
    // The same place as in the blocked touch, so the unblocking alone makes the difference.
    touch(player->MainTransform()->position() + Vector3(0, 1, 0));
    EXPECT_FALSE(player->IsAlive());
}

// Here the holder equips the fist while the enemy initialises. It has to arrive unblocked, because
// a blocked fist does nothing on contact.
TEST_F(ReleaseWeaponsTest, ThePunchersFistIsItsHoldersUnblockedWeapon) {
    Ref<Enemy> puncher = Spawn<Enemy>("EnemyPuncher", {0, 0, 4});
    puncher->Initialize();
    Ref<WeaponBase> weapon = puncher->WeaponControllerBase()->CurrentWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(dynamic_cast<Punch*>(weapon.Get()));
    EXPECT_FALSE(weapon->IsBlockWeapon());
}

}  // namespace
}  // namespace game
