/*
 * Checks the slow-motion sword zone from entry to clearance: the slowed time, the zoom, the
 * player's focus and the wait that follows each kill or cut. The fixture builds one level with a
 * camera rig and a player, and each test adds its own zone, enemies and posts, then calls the
 * entry directly instead of moving a body into the volume. Time scale is shared through
 * TimeManager, so the tests read it there to see who slowed the game last. Waits are counted in
 * frames at 60 a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/time/TimeManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/PlayerMovement.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/slicing/ObjectSlicerBase.h"
#include "gameplay/triggers/SwordAttackTrigger.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace game {
namespace {

using testing::SetField;

// A sword zone that notes the real time of each clearance check.
class CheckTimesSwordTrigger : public SwordAttackTrigger {
    ENGINE_TYPE(CheckTimesSwordTrigger, SwordAttackTrigger)

public:
    std::vector<float> checks;
    void CheckAlive() override {
        // Noted before the base check runs, so the time is that of the call itself, whatever the
        // check then changes.
        checks.push_back(Time::realtimeSinceStartup());
        SwordAttackTrigger::CheckAlive();
    }
};

// A sword zone in a bare level with the content's player, enemies, sliceable posts and camera rig; the player holds
// a weapon whose row asks for focus. The zone slows time to 0.4 and zooms to 30 (the rig's view is 60).
class SwordZoneTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
        level = SceneObject::Create("Level")->AddComponent<LevelBase>();
        Ref<SceneObject> rig = Instantiate(*Resources::LoadTemplate("Levels/Parts/CameraRig"), &level->transform(), false);
        camera = Ref<CameraController>(rig->GetComponent<CameraController>());
        SetField(*level, "_cameraController", camera);
        player = Spawn<Player>("Player", {0, 0, -6});
        player->transform().SetParent(&level->transform());
        SetField(*level, "_player", player);
        // The camera controller and the player must be in the level's fields before this call, as
        // the set-up works from them.
        level->Initialize();
        Ref<SceneObject> weapon = SceneObject::CreateTemplate("FocusWeapon");
        weapon->AddComponent<testing::RecordingWeapon>();
        WeaponInfo row;
        row.WeaponTemplate = weapon;
        row.IsFocusTarget = true;
        player->WeaponControllerBase()->SetWeapon(row, true, nullptr);
        Step();
    }

    // The type parameter lets a test put in the zone that records its checks; the others use the
    // plain one.
    template <class T = SwordAttackTrigger>
    T& Zone(std::vector<Ref<CharacterBase>> enemies, std::vector<Ref<engine::SliceableObject>> props = {}) {
        Ref<SceneObject> object = SceneObject::Create("Zone", &level->transform());
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->SetIsTrigger(true);
        auto* zone = object->AddComponent<T>();
        zone->_triggerCollider = volume;
        zone->_enemies = std::move(enemies);
        zone->_sliceObjects = std::move(props);
        zone->_afterKillsDelay = 0.5f;
        zone->_fov = 30;
        // The first number is the slowed scale, the second the seconds that the return to normal
        // speed takes.
        zone->_timeScaleInfo = {0.4f, 0.3f};
        return *zone;
    }

    Ref<CharacterBase> ReadyEnemy(const Vector3& at) {
        Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner", at);
        enemy->Initialize();
        return enemy;
    }

    Ref<engine::SliceableObject> Post(const Vector3& at) {
        Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate("Props/SliceablePost"), at, Quaternion::identity());
        return Ref<engine::SliceableObject>(copy->GetComponent<ObjectSlicerBase>());
    }

    // A cut straight across the post, delivered in the next frame.
    void Cut(const Ref<engine::SliceableObject>& post) {
        // The plane passes through the post's own position and faces up, so the cut is level.
        const Vector3 at = post->transform().position();
        ASSERT_TRUE(post->Slice(engine::Plane(Vector3::up(), at), 0, nullptr));
        Step();
    }

    // Both calls are made in this order, the general entry and then the player's, because a single
    // entry consists of the two.
    void Enter(TriggerBase& zone) {
        zone.AnyCharacterTrigger(*player);
        zone.PlayerCharacterTrigger(*player);
    }

    static float Scale() { return TimeManager::Instance().CurrentValue(); }

    Ref<LevelBase> level;
    Ref<CameraController> camera;
    Ref<Player> player;
};

TEST_F(SwordZoneTest, AZoneClearedOnEntrySlowsTimeAndRestoresItInThatEntry) {
    Ref<CharacterBase> enemy = ReadyEnemy({0, 0, 4});
    Step();
    // The enemy dies before the zone exists, so the zone sees no kill and must find out at the
    // entry that nothing is left.
    enemy->HealthComponent()->Kill(DamageType::Default, false);
    auto& zone = Zone({enemy});
    Step();
    // Movement is switched off first, so that finding it active afterwards proves the zone turned
    // it on.
    player->SwitchMoveActivity(false);
    Enter(zone);
    EXPECT_FLOAT_EQ(Scale(), 0.4f) << "slowed at once; the way back runs over 0.3 s";
    EXPECT_TRUE(player->PlayerMovement()->IsActive()) << "the player rides on";
    // 20 frames are 0.33 s, just over the 0.3 s of the way back.
    Step(20);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(camera->CameraSize(), level->DefaultFOV());
}

TEST_F(SwordZoneTest, TheLookTurnsToTheNearestUncutPropAndADeactivatedPropStopsCounting) {
    Ref<engine::SliceableObject> near = Post({0, 1, 2});
    Ref<engine::SliceableObject> far = Post({0, 1, 6});
    // The far post is listed first, so taking the first entry of the list would fail. From the
    // player at z = -6 the posts are about 8 m and 12 m away.
    auto& zone = Zone({}, {far, near});
    Step();
    Enter(zone);
    EXPECT_EQ(zone.SlicedObjectCount(), 2);
    Step();
    EXPECT_EQ(player->FocusedTarget(), Ref<Transform>(&near->transform())) << "no enemy left: the nearest prop";
    EXPECT_FLOAT_EQ(Scale(), 0.4f);

    Cut(near);
    EXPECT_EQ(zone.SlicedObjectCount(), 1);
    EXPECT_FALSE(zone.IsActive()) << "tracking pauses for the wait";
    Step(30);  // past 0.5 s of real time
    EXPECT_TRUE(zone.IsActive());
    Step();
    EXPECT_EQ(player->FocusedTarget(), Ref<Transform>(&far->transform()));

    far->sceneObject().SetActive(false);
    // The check is called by hand here, so the test does not depend on a wait being started by the
    // deactivation.
    zone.CheckAlive();
    EXPECT_EQ(zone.SlicedObjectCount(), 0);
    EXPECT_FALSE(zone.IsActive());
    Step(20);
    EXPECT_FLOAT_EQ(Scale(), 1) << "cleared";
}

TEST_F(SwordZoneTest, EachKillOrCutRestartsTheRealTimeWait) {
    std::vector<Ref<CharacterBase>> enemies{ReadyEnemy({-2, 0, 4}), ReadyEnemy({2, 0, 4})};
    Ref<engine::SliceableObject> post = Post({0, 1, 3});
    auto& zone = Zone<CheckTimesSwordTrigger>(enemies, {post});
    Step();
    Enter(zone);
    // The entry makes a clearance check of its own, so the list is emptied to count only those
    // that follow the kills and the cut.
    zone.checks.clear();
    enemies[0]->HealthComponent()->Kill(DamageType::Default, false);
    // The gaps stay under the 0.5 s wait: 10 frames, one inside the cut and 10 more make 0.35 s
    // from the first kill to the last. Without a restart, a check would come 0.15 s after the last
    // kill.
    Step(10);
    Cut(post);
    Step(10);
    enemies[1]->HealthComponent()->Kill(DamageType::Default, false);
    const float last = Time::realtimeSinceStartup();
    // 40 frames are 0.67 s of real time. Counted in game time at 0.4, the 0.5 s wait would need 75
    // frames and no check would have come yet.
    Step(40);
    ASSERT_EQ(zone.checks.size(), 1u);
    EXPECT_NEAR(zone.checks[0] - last, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(SwordZoneTest, ADismissedTutorialGivesBackTheZonesSlowMotion) {
    auto& zone = Zone({ReadyEnemy({0, 0, 4})});
    Step();
    Enter(zone);
    TimeManager::Instance().SetTimeScale(0.001f);  // the tutorial screen's pause
    zone.CloseCurrentTutorial();
    // With an enemy still alive the scale must return to the zone's 0.4 and not to 1.
    EXPECT_FLOAT_EQ(Scale(), 0.4f);
}

TEST_F(SwordZoneTest, ThePlayersDeathRestoresSpeedAndView) {
    auto& zone = Zone({ReadyEnemy({0, 0, 4})});
    Step();
    Enter(zone);
    // 10 frames are 0.167 s of real time, or 0.067 s of game time at 0.4, enough for the zoom to
    // finish.
    Step(10);  // the zoom's 0.05 s of game time at 0.4
    EXPECT_NEAR(camera->CameraSize(), 30, 1e-3f);
    player->HealthComponent()->Kill(DamageType::Default, false);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_NEAR(camera->CameraSize(), level->DefaultFOV(), 1e-3f);
    EXPECT_FALSE(zone.IsActive());
}

// The kill's own slow motion ends back at the zone's slow motion while enemies are left, so the last ones are still
// met slowly; the zone's end brings normal speed.
TEST_F(SwordZoneTest, AKillWithSlowMotionEndsBackAtTheZonesSlowMotion) {
    std::vector<Ref<CharacterBase>> enemies{ReadyEnemy({-2, 0, 4}), ReadyEnemy({2, 0, 4})};
    auto& zone = Zone(enemies);
    Step();
    Enter(zone);
    // Read after the entry and not written as a number, so the later checks compare with what the
    // zone really set.
    const float zoneScale = Scale();
    ASSERT_LT(zoneScale, 1);
    // The last argument asks for the kill's own slow motion, which the other tests leave out.
    enemies[0]->HealthComponent()->Kill(DamageType::Default, true);
    Step(5);
    EXPECT_LT(Scale(), zoneScale) << "the kill's slow motion comes over the zone's";
    // 100 frames are 1.67 s, past both the kill's slow motion and the zone's 0.5 s wait. One enemy
    // is still alive, so that check must not bring back normal speed.
    Step(100);
    EXPECT_FLOAT_EQ(Scale(), zoneScale);
    EXPECT_EQ(zone.EnemyAliveCount(), 1);
    enemies[1]->HealthComponent()->Kill(DamageType::Default, true);
    // The last kill starts its own slow motion while the zone is ending, and once both are over
    // nothing may hold time below 1.
    Step(200);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace game
