/*
 * Fires the content's release guns and checks when projectiles leave, when a gun refuses and how
 * reloads run. A shot is requested by the release and its projectile appears in the next frame, so
 * tests step at least once before they count what is in flight. Time is counted in frames of 1/60
 * s: 30 frames are half a second.
 */
#include <gtest/gtest.h>

#include "gameplay/projectiles/BossBullet.h"
#include "gameplay/projectiles/BulletBase.h"
#include "gameplay/projectiles/ShotgunBullet.h"
#include "gameplay/weapons/CrossbowWeapon.h"
#include "gameplay/weapons/GrenadeLauncherScriptKTRV.h"
#include "gameplay/weapons/HandgunScriptKTRV.h"
#include "gameplay/weapons/PumpShotgunScriptKTRV.h"
#include "gameplay/weapons/WeaponContentFixture.h"
#include "platform/os/Vibrator.h"

namespace game {
namespace {

using GunsTest = testing::WeaponContentTest;

TEST_F(GunsTest, TheProjectileLeavesTheFrameAfterTheRelease) {
    Ref<HandgunScriptKTRV> gun = Gun<HandgunScriptKTRV>("Handgun");
    gun->EndDragging();
    EXPECT_EQ(InFlight(), 0) << "not inside the release";
    Step();
    ASSERT_EQ(InFlight(), 1);
    // Taking the front element relies on the assertion above, which ends the test unless exactly
    // one projectile is in flight.
    BulletBase* bullet = level_->SpawnObjectsRoot()->GetComponentsInChildren<BulletBase>().front();
    EXPECT_EQ(bullet->Team, CharacterTeam::Player) << "stamped with the owner's team";
}

TEST_F(GunsTest, TwoReleasesWithinTheShotgunsPauseFireOneShell) {
    Ref<PumpShotgunScriptKTRV> gun = Gun<PumpShotgunScriptKTRV>("PumpShotgun");
    Fire(*gun);
    Step();
    // Comes one frame after the first shot, well inside the 0.8 s pause, so a second shell would
    // raise the count to 12.
    Fire(*gun);
    Step(5);
    EXPECT_EQ(InFlight<ShotgunBullet>(), 6) << "one shell of six pellets";
    Step(60);  // past the 0.8 s pause; the pellets' lifetime is over too
    Fire(*gun);
    Step();
    EXPECT_EQ(InFlight<ShotgunBullet>(), 6) << "ready again";
}

// The reload has two phases, a 0.5 s wait and then the 1.2 s animation. It is the animation that
// makes the launcher refuse.
TEST_F(GunsTest, TheLauncherRefusesWhileItsReloadPlaysAndTheCrossbowHapticPlaysAnyway) {
    Ref<CrossbowWeapon> gun = Gun<CrossbowWeapon>("Crossbow");
    gun->Reload();
    gun->Reload();  // a second request while one is pending: ignored
    Step(33);       // past the 0.5 s wait: "Reload" plays
    ASSERT_TRUE(gun->IsReloading());
    // The vibration records are static and may hold earlier entries, so the test compares sizes
    // before and after the shot.
    const size_t before = engine::Vibrator::records().size();
    Fire(*gun);
    Step();
    EXPECT_EQ(InFlight(), 0) << "refused during \"Reload\"";
    EXPECT_EQ(engine::Vibrator::records().size(), before + 1) << "the crossbow's own haptic";

    // 80 frames are 1.33 s, longer than the 72 frames of the animation.
    Step(80);  // the 1.2 s reload has ended
    EXPECT_FALSE(gun->IsReloading());
    const size_t ready = engine::Vibrator::records().size();
    Fire(*gun);
    Step();
    EXPECT_EQ(InFlight(), 1);
    EXPECT_EQ(engine::Vibrator::records().size(), ready + 2) << "the launcher's haptic, then the crossbow's";
}

// Compares two reloads: the handgun moves its slide but never counts as out of ammo, while the
// shotgun is out of ammo until its wait ends and the opening animation starts.
TEST_F(GunsTest, ReloadTimelines) {
    Ref<HandgunScriptKTRV> handgun = Gun<HandgunScriptKTRV>("Handgun");
    handgun->Reload();
    EXPECT_FALSE(handgun->OutOfAmmo()) << "the handgun fires on during its reload";
    EXPECT_TRUE(handgun->Animator()->GetBool("Out Of Ammo Slider"));
    // Layer 1 gets full weight while the slide is back and returns to 0 with it.
    EXPECT_FLOAT_EQ(handgun->Animator()->GetLayerWeight(1), 1);
    Step(90);  // 1.5 s: the slide is still back
    EXPECT_TRUE(handgun->Animator()->GetBool("Out Of Ammo Slider"));
    // 100 frames in all, about 1.67 s.
    Step(10);  // past 1.58 s
    EXPECT_FALSE(handgun->Animator()->GetBool("Out Of Ammo Slider"));
    EXPECT_FLOAT_EQ(handgun->Animator()->GetLayerWeight(1), 0);

    Ref<PumpShotgunScriptKTRV> shotgun = Gun<PumpShotgunScriptKTRV>("PumpShotgun");
    shotgun->Reload();
    Step(30);  // 0.5 s of the 0.6 s wait
    EXPECT_TRUE(shotgun->OutOfAmmo());
    // 38 frames are 0.63 s, just past the wait.
    Step(8);
    EXPECT_FALSE(shotgun->OutOfAmmo());
    EXPECT_TRUE(shotgun->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Reload Open"));
}

TEST_F(GunsTest, TheTurretsGunFiresItsBossBullet) {
    Ref<HandgunScriptKTRV> gun = Gun<HandgunScriptKTRV>("TurretGun");
    Fire(*gun);
    Step();
    // Counting by type proves which projectile the turret's gun uses, not merely that it fired.
    EXPECT_EQ(InFlight<BossBullet>(), 1);
}

TEST_F(GunsTest, AProjectileTemplateWithoutABulletIsAnErrorNamingItAndNothingIsFired) {
    ExpectErrors();
    Ref<GrenadeLauncherScriptKTRV> gun = Gun<GrenadeLauncherScriptKTRV>("GrenadeLauncher");
    // The template is swapped on a gun that is already set up, so the error has to come from the
    // shot itself.
    gun->Templates.projectileTemplate = Ref<Transform>(&SceneObject::CreateTemplate("Rock")->transform());
    Fire(*gun);
    Step(2);
    // Looks for names that begin with "Rock", so a copy with a suffix on its name would be found
    // too.
    for (int i = 0; i < level_->SpawnObjectsRoot()->childCount(); ++i)
        EXPECT_NE(level_->SpawnObjectsRoot()->GetChild(i)->sceneObject().name().rfind("Rock", 0), 0u) << "no copy";
    EXPECT_TRUE(log.Contains("field 'Templates.projectileTemplate': template 'Rock' has no BulletBase; nothing is fired"));
}

}  // namespace
}  // namespace game
