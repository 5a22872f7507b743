/*
 * Fires projectiles at targets built by hand or spawned for the test, steps the world, and checks
 * what the hit did to the target and to the flight. A typical case puts a target in the line of
 * fire, sets fields on a source projectile, calls Fire and then Step, and reads the state of both
 * sides. An ended projectile is handed out again by the next Fire of the same source, and several
 * tests use that to look for state left over from the earlier flight. Tests that loop over rows
 * either destroy the target after each row or move along x by 4, so that rows do not disturb one
 * another.
 */
#include <gtest/gtest.h>

#include "gameplay/characters/health/DamagedHealth.h"
#include "gameplay/obstacles/ObstacleBase.h"
#include "gameplay/projectiles/BossBullet.h"
#include "gameplay/projectiles/Buckshot.h"
#include "gameplay/projectiles/BurgerGunBullet.h"
#include "gameplay/projectiles/DirectionalBullet.h"
#include "gameplay/projectiles/Knife.h"
#include "gameplay/projectiles/ProjectileFixture.h"
#include "gameplay/projectiles/ShotgunBullet.h"
#include "gameplay/props/BreakableObject.h"
#include "gameplay/slicing/CharacterLocalSlicer.h"
#include "gameplay/weapons/effects/FatnessComponent.h"
#include "platform/slicing/SliceKnife.h"

namespace game {
namespace {

using BreakableObjects::BreakableObject;

class ProjectileRoutingTest : public testing::ProjectileTest {};

// Every target is both a breakable prop and an obstacle: its layer alone decides which one the hit sets off, and
// whether the flight ends.
TEST_F(ProjectileRoutingTest, PropLayersSetOffTheirPropAndEndOrKeepTheFlight) {
    struct Row {
        std::string_view layer;
        bool broken;
        bool activated;
        bool ended;
    };
    // The Armor row shows that ending the flight does not depend on setting something off: neither
    // component reacts, yet the bullet stops. The one row whose bullet survives comes last, so no
    // stray bullet is in the air while a later row is set up.
    const Row rows[] = {
        {LayersNames::Breakable, true, false, true},
        {LayersNames::Obstacle, false, true, true},
        {LayersNames::Armor, false, false, true},
        {LayersNames::Default, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layer));
        Ref<SceneObject> target = Box("Target", row.layer, {0, 1, 2});
        Ref<BreakableObject> breakable = target->AddComponent<BreakableObject>();
        Ref<ObstacleBase> obstacle = target->AddComponent<ObstacleBase>();
        auto source = Template<DirectionalBullet>();
        auto bullet = Fire(source, {0, 1, 0});
        Step(10);
        EXPECT_EQ(breakable->IsTriggered(), row.broken);
        EXPECT_EQ(obstacle->IsActive(), row.activated);
        EXPECT_EQ(bullet->IsDestroyed(), row.ended);
        // The next row puts its box at the same spot, so this one is removed and a frame runs
        // before the next shot; otherwise two targets would stand in the line of fire.
        Destroy(target);
        Step();
    }
}

// Only a hit on the character layer fattens; the hit is then routed as any other.
TEST_F(ProjectileRoutingTest, ABurgerFattensWhatItHitsOnTheCharacterLayerOnly) {
    float x = 0;
    for (std::string_view layer : {LayersNames::Character, LayersNames::Ragdoll}) {
        SCOPED_TRACE(std::string(layer));
        Ref<SceneObject> target = Box("Target", layer, {x, 1, 2});
        Ref<FatnessComponent> fatness = target->AddComponent<FatnessComponent>();
        testing::SetField(*fatness, "_iteractionTime", 1.0f);
        auto source = Template<BurgerGunBullet>();
        // The layer is added with |= because the ragdoll row still needs the layers the source
        // already had; a plain assignment would leave the character layer alone in the mask.
        source->_hitLayers |= Mask({LayersNames::Character});
        source->_fantessProgressDamage = 0.25f;
        Step();
        auto burger = Fire(source, {x, 1, 0});
        Step(10);
        // Progress starts at 1 and a fattening hit takes _fantessProgressDamage off it: 1 - 0.25 =
        // 0.75. The ragdoll target keeps its 1, although the burger ends there just the same.
        EXPECT_FLOAT_EQ(fatness->Progress(), layer == LayersNames::Character ? 0.75f : 1.0f);
        EXPECT_TRUE(burger->IsDestroyed());
        x += 4;
    }
}

// The counterpart of the Default row above: the same layer that lets a bullet through without
// effect still takes damage when the box carries health, and the bullet is not stopped by dealing
// it.
TEST_F(ProjectileRoutingTest, ADefaultPropWithHealthIsDamagedAndTheFlightGoesOn) {
    Ref<SceneObject> target = Box("Target", LayersNames::Default, {0, 1, 2});
    auto* health = target->AddComponent<HealthComponent>();
    health->SetStartHealth(5);
    health->SetCurrentHealth(5);
    // The link to the health component is set by hand, since this prop is assembled here and not
    // loaded from content with its fields filled in.
    testing::SetField(*target->AddComponent<DamagedHealth>(), "_healthComponent", Ref<HealthComponent>(health));
    auto bullet = Fire(Template<DirectionalBullet>(), {0, 1, 0});
    Step(10);
    EXPECT_LT(health->CurrentHealth(), 5);
    EXPECT_FALSE(bullet->IsDestroyed());
}

// The team filter: a character whose team the projectile ignores, or of no team, is passed through.
TEST_F(ProjectileRoutingTest, CharacterTeamsDecideHarmAndEndOfFlight) {
    struct Row {
        CharacterTeam team;
        bool harmed;
    };
    // With Player as the ignored team, None is the row that a plain comparison would get wrong: it
    // differs from Player and still has to be passed through.
    const Row rows[] = {{CharacterTeam::Enemy, true}, {CharacterTeam::Player, false}, {CharacterTeam::None, false}};
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.team));
        Ref<Enemy> enemy = ReadyEnemy({x, 0, 3}, row.team);
        auto source = Template<DirectionalBullet>();
        source->_ignoreTeamCharacter = CharacterTeam::Player;
        auto bullet = Fire(source, {x, 1.2f, 0});
        Step(10);
        const float health = enemy->HealthComponent()->CurrentHealth();
        EXPECT_EQ(health < enemy->HealthComponent()->StartHealth(), row.harmed);
        // The same column serves both checks, because a character that is filtered out must
        // neither lose health nor stop the bullet.
        EXPECT_EQ(bullet->IsDestroyed(), row.harmed);
        x += 4;
    }
}

TEST_F(ProjectileRoutingTest, ACharacterIsHarmedOncePerFlightThroughAllItsPartsAndAgainInTheNextFlight) {
    Ref<Enemy> enemy = ReadyEnemy({0, 0, 3});
    auto source = Template<DirectionalBullet>();
    source->_isDestroy = false;  // it flies on through every part
    // With _isDestroy off the hits do not end the flight, so a lifetime has to. 40 frames of 0.02
    // s are 0.8 s, past the 0.6 s set here, and the bullet is back for reuse before the second
    // shot.
    source->_destroyDelay = 0.6f;
    auto bullet = Fire(source, {0, 1.2f, 0});
    Step(40);
    const float start = enemy->HealthComponent()->StartHealth();
    // The bullet crosses several parts of one enemy but costs it a single point. Counting per part
    // would take off more.
    EXPECT_FLOAT_EQ(enemy->HealthComponent()->CurrentHealth(), start - 1);
    ASSERT_TRUE(bullet->IsDestroyed()) << "its lifetime ended it";

    auto again = Fire(source, {0, 1.2f, 0});
    EXPECT_EQ(again, bullet) << "the parked copy is reused";
    Step(40);
    // Had the record of harmed characters outlived the first flight, the second would pass without
    // effect and health would stay at start - 1.
    EXPECT_FLOAT_EQ(enemy->HealthComponent()->CurrentHealth(), start - 2) << "the record was cleared at the return";
}

// The killed body's slicer is asked to cut in the frame after the hit, through the limb that was hit, and only when
// the hit killed; the cut lands a frame later.
TEST_F(ProjectileRoutingTest, TheCutIsAskedOneFrameLaterOnlyForTheDead) {
    struct Row {
        float damage;
        bool cut;
    };
    float x = 0;
    for (const Row row : {Row{1, false}, Row{100, true}}) {
        SCOPED_TRACE(row.damage);
        // The enemy stands just 0.3 ahead, so the hit falls inside Fire itself and the checks
        // below can count frames from it.
        Ref<Enemy> enemy = ReadyEnemy({x, 0, 0.3f});
        Ref<CharacterLocalSlicer> body = enemy->GetComponentInChildren<CharacterLocalSlicer>();
        ASSERT_TRUE(body);
        auto source = Template<DirectionalBullet>();
        source->_damageInfo.Damage = row.damage;
        source->_isStaticRaycastDistance = true;
        // The blade is a child of the source, so it belongs to what is copied when the source is
        // fired.
        source->_sliceKnife = SceneObject::Create("Blade", &source->transform())->AddComponent<engine::SliceKnife>();
        Fire(source, {x, 1.2f, 0});
        EXPECT_FALSE(body->IsSlicePending()) << "nothing in the frame of the hit";
        Step();
        // Asserted again before the dereference: body reads as empty once its object is destroyed,
        // which is also how the last check of the row recognises a finished cut.
        ASSERT_TRUE(body);
        EXPECT_EQ(body->IsSlicePending(), row.cut);
        Step();
        EXPECT_EQ(!body, row.cut) << "two pieces replace the cut body";
        x += 4;
    }
}

// Each flight of a pooled projectile is a new pass of its blade, so a body it cut once can be cut by its next flight.
TEST_F(ProjectileRoutingTest, EachFlightIsANewPassOfTheBlade) {
    auto source = Template<DirectionalBullet>();
    source->_sliceKnife = SceneObject::Create("Blade", &source->transform())->AddComponent<engine::SliceKnife>();
    auto first = Fire(source, {0, 30, 0});
    // The id is copied out now because the second Fire returns the same object; reading it through
    // first afterwards would give the new pass and compare it with itself.
    const int firstPass = first->_sliceKnife->PassId();
    EXPECT_NE(firstPass, 0);
    // Ends the flight by hand. At a height of 30 there is no target to end it, and without an end
    // the next Fire could not return this copy.
    first->DestroyBullet(true, false);
    auto second = Fire(source, {0, 30, 0});
    ASSERT_EQ(second, first);
    EXPECT_NE(second->_sliceKnife->PassId(), firstPass);
}

TEST_F(ProjectileRoutingTest, LifetimeZeroFliesOnAndAPositiveOneEndsInScaledTime) {
    auto forever = Fire(Template<DirectionalBullet>("Forever"), {0, 30, 0});
    auto source = Template<DirectionalBullet>("Timed");
    source->_destroyDelay = 0.5f;
    auto timed = Fire(source, {5, 30, 0});
    // 20 frames of 0.02 s are 0.4 s, short of the 0.5 s lifetime; 10 more make 0.6 s, past it. The
    // other bullet is then followed for 530 frames in all, about 10.6 s.
    Step(20);
    EXPECT_FALSE(timed->IsDestroyed());
    Step(10);
    EXPECT_TRUE(timed->IsDestroyed());
    Step(500);
    EXPECT_FALSE(forever->IsDestroyed());
    EXPECT_TRUE(forever->IsActive());
}

TEST_F(ProjectileRoutingTest, ABreakFlyHitEndsTheFlightAndSoundsOnce) {
    ExpectErrors();  // the hit sound is missing from the sound base: each play logs it, which counts the plays
    Box("Wall", LayersNames::Breakable, {0, 1, 2});
    auto source = Template<DirectionalBullet>();
    source->_breakFlyLayers = Mask({LayersNames::Breakable});
    source->_hitSound = "test-hit";
    auto bullet = Fire(source, {0, 1, 0});
    Step(10);
    EXPECT_TRUE(bullet->IsDestroyed());
    EXPECT_FALSE(bullet->IsActive());
    // A count of 2 would mean that the hit and the end of the flight it causes each played the
    // sound.
    EXPECT_EQ(log.Count(engine::LogType::Error, "test-hit"), 1u);
}

TEST_F(ProjectileRoutingTest, AShellTurnsAndStampsItsPelletsBeforeTheirFirstHitTest) {
    // The shell points along -x; a prop lies within the pellet's first sweep on that side only.
    Ref<BreakableObject> side =
        Box("Side", LayersNames::Breakable, {-0.3f, 1, 0}, {0.2f, 2, 2})->AddComponent<BreakableObject>();
    auto pellet = Template<ShotgunBullet>("Pellet");
    auto shell = Template<Buckshot>("Shell");
    shell->_buckEntityTemplate = pellet;
    shell->_buckEntityCount = 1;
    // With an empty mask the shell can hit nothing itself, so a triggered prop proves that the
    // pellet did it.
    shell->_hitLayers = 0;
    Step();
    // A turn of -90 degrees about y points forward along -x. The box spans x from -0.4 to -0.2, so
    // a pellet still facing +z for its first sweep would run past it. No Step follows, which
    // leaves Fire as the only chance to hit.
    Fire(shell, {0, 1, 0}, Quaternion::Euler(0, -90, 0), CharacterTeam::Enemy);
    EXPECT_TRUE(side->IsTriggered()) << "the pellet's sweep inside its Initialize ran along the shell";
}

TEST_F(ProjectileRoutingTest, AReusedKnifeSticksInAWallAfterAFlightThatHitACharacter) {
    Ref<Enemy> enemy = ReadyEnemy({0, 0, 3});
    auto source = Template<Knife>("Knife");
    source->_damageInfo.Damage = 100;
    source->_isDestroy = false;
    // Hits do not end this flight, so the lifetime does: 60 frames make 1.2 s, past the 1 s set
    // here.
    source->_destroyDelay = 1;
    source->_root = Ref<Transform>(&SceneObject::Create("Model", &source->transform())->transform());
    auto knife = Fire(source, {0, 1.2f, 0});
    knife->SetIsWeaponSpawn(true);
    Step(60);
    EXPECT_FALSE(enemy->IsAlive());
    ASSERT_TRUE(knife->IsDestroyed());

    Ref<SceneObject> wall = Box("Wall", LayersNames::Default, {10, 1, 2});
    auto again = Fire(source, {10, 1, 0});
    ASSERT_EQ(again, knife);
    // 10 frames are 0.2 s, far below the lifetime of 1 s, so it is the wall that stops the knife.
    // Being parented to the wall is what sticking means here; anything the first flight noted
    // about the character must not prevent it.
    Step(10);
    EXPECT_EQ(again->transform().parent(), &wall->transform());
    EXPECT_FALSE(again->IsActive());
}

// The content's boss bullet, fired by the enemy team at the player: it harms the player once and ends there.
TEST_F(ProjectileRoutingTest, TheBossBulletHarmsThePlayer) {
    Ref<Player> player = Spawn<Player>("Player", {0, 0, 5});
    player->Initialize();
    Step();
    // The bullet's values come from the content and not from the test, so the expected loss of 1
    // below has to follow any change to the content's damage.
    Ref<SceneObject> source = Resources::LoadTemplate("Projectiles/BossBullet");
    ASSERT_TRUE(source);
    auto bullet = Fire(Ref<BossBullet>(source->GetComponent<BossBullet>()), {0, 1.2f, 0}, Quaternion::identity(),
                       CharacterTeam::Enemy);
    Step(40);
    EXPECT_FLOAT_EQ(player->HealthComponent()->CurrentHealth(), player->HealthComponent()->StartHealth() - 1);
    EXPECT_TRUE(bullet->IsDestroyed());
}

}  // namespace
}  // namespace game
