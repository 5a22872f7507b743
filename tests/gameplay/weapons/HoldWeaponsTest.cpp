/*
 * Holds the weapons that fire for as long as the finger is down and checks their timing by
 * counting frames. StartDragging begins the fire, EndDragging ends it, and blocking acts
 * differently by weapon: the minigun keeps its drag, the ball gun drops it. SetUp fixes the frame
 * length, on which the expected frame numbers depend, and Held hands out weapons ready to fire.
 * The last tests cover bad fields, the stream's aim and the bullet counters of the HUD.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/projectiles/BallBullet.h"
#include "gameplay/projectiles/DirectionalBullet.h"
#include "gameplay/weapons/BallWeapon.h"
#include "gameplay/weapons/FlamethrowerWeapon.h"
#include "gameplay/weapons/MinigunWeapon.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/weapons/WeaponContentFixture.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "gameplay/weapons/effects/IgniterComponent.h"
#include "gameplay/weapons/ui/BulletUiComponent.h"
#include "gameplay/weapons/ui/MinigunUiComponent.h"
#include "gameplay/characters/Player.h"
#include "platform/input/InputInjector.h"
#include "platform/physics/BoxCollider.h"

namespace game {
namespace {

// The hold-to-fire weapons of the content, held by the level's player, at one physics step per 0.02 s frame.
class HoldWeaponsTest : public testing::WeaponContentTest {
protected:
    void SetUp() override {
        WeaponContentTest::SetUp();
        // The frame numbers in the tests follow from this value: at 0.02 s, a wait of 1 s ends in
        // frame 50. Changing it shifts them all.
        clock().SetFrameDelta(0.02);
    }

    // The weapon as the holder leaves it once shown: unblocked.
    template <class T>
    Ref<T> Held(const std::string& name) {
        // Gun supplies the weapon, and unblocking it here lets StartDragging fire; a test that
        // needs a blocked weapon blocks it itself.
        Ref<T> gun = Gun<T>(name);
        gun->SetIsBlockWeapon(false);
        return gun;
    }

    // The frames (counted from the drag's start) in which a new minigun bullet left.
    std::vector<int> ShotFrames(int frames) {
        std::vector<int> shots;
        // Bullets already in flight are taken as the starting count, so they are not reported as
        // shots.
        int count = InFlight<DirectionalBullet>();
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            const int now = InFlight<DirectionalBullet>();
            if (now > count) shots.push_back(frame);
            // Updated even when the count falls, so a bullet that vanishes does not hide the next
            // shot.
            count = now;
        }
        return shots;
    }
};

TEST_F(HoldWeaponsTest, TheMinigunFiresAfterItsSpinUpThenAtTheStepAfterEachCoolDown) {
    Ref<MinigunWeapon> gun = Held<MinigunWeapon>("Minigun");
    gun->StartDragging();
    const std::vector<int> shots = ShotFrames(80);
    // Stops the test before the indexing below if too few shots were fired. In 80 frames they are
    // expected at 51, 57, 63, 69 and 75.
    ASSERT_GE(shots.size(), 3u);
    // The 1 s wait ends in frame 50's delayed calls; the next physics step fires. Each 0.1 s cool-down likewise
    // ends in the fifth frame after the shot and the sixth fires.
    EXPECT_EQ(shots[0], 51);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 6) << "shot " << i;
    EXPECT_FLOAT_EQ(gun->CurrentRotationFrontSpeed(), gun->_rotationSpeed) << "spun up";
}

TEST_F(HoldWeaponsTest, AShortDragFiresNoMinigunBulletAndTheNextDragSpinsUpFromZero) {
    Ref<MinigunWeapon> gun = Held<MinigunWeapon>("Minigun");
    gun->StartDragging();
    Step(40);  // 0.8 s of the 1 s spin-up
    EXPECT_GT(gun->CurrentRotationFrontSpeed(), 0);
    gun->EndDragging();
    // Long enough for the interrupted one-second wait to have ended, so a delayed call that
    // survived the release would show as a bullet.
    Step(60);
    EXPECT_EQ(InFlight<DirectionalBullet>(), 0);
    gun->StartDragging();
    EXPECT_EQ(gun->CurrentRotationFrontSpeed(), 0);
    // Counted from the second drag. If the first drag's 40 frames were credited, the shot would
    // come at about frame 11.
    EXPECT_EQ(ShotFrames(51).front(), 51) << "the whole spin-up again";
}

TEST_F(HoldWeaponsTest, ABlockedMinigunStopsFiringButKeepsItsDragUntilTheFingerLifts) {
    Ref<MinigunWeapon> gun = Held<MinigunWeapon>("Minigun");
    gun->StartDragging();
    // Covers the spin-up and the shots of frames 51 and 57, so there are bullets in flight before
    // the block.
    Step(60);
    const int fired = InFlight<DirectionalBullet>();
    ASSERT_GT(fired, 0);
    gun->SetIsBlockWeapon(true);
    // 20 frames would allow three more shots at one every six frames.
    Step(20);
    EXPECT_EQ(InFlight<DirectionalBullet>(), fired);
    EXPECT_TRUE(gun->IsShooting()) << "its spin goes on";
    gun->EndDragging();
    EXPECT_FALSE(gun->IsShooting());
}

TEST_F(HoldWeaponsTest, TheBallGunThrowsInTheFrameTheFingerGoesDownAndStopsWhenBlocked) {
    Ref<BallWeapon> gun = Held<BallWeapon>("BallGun");
    gun->StartDragging();
    EXPECT_EQ(InFlight<BallBullet>(), 1) << "before any physics step";
    // 18 frames are 0.36 s, just past one interval.
    Step(18);  // the 0.35 s interval
    EXPECT_EQ(InFlight<BallBullet>(), 2);
    gun->SetIsBlockWeapon(true);
    // Unlike the minigun, the ball gun ends its shooting when it is blocked, without waiting for
    // the finger to lift.
    EXPECT_FALSE(gun->IsShooting());
    // 0.8 s, room for two more throws if the interval were still running.
    Step(40);
    EXPECT_EQ(InFlight<BallBullet>(), 2);
}

// Each row spoils one field of a fresh copy. Initialize must log the template and the field by
// name, and the drag that follows must leave the weapon idle.
TEST_F(HoldWeaponsTest, BadTimingsAndAStreamWithoutItsParticlesAreErrorsAndNothingFires) {
    struct Case {
        const char* templateName;
        const char* field;
    };
    ExpectErrors();
    for (const Case& c : {Case{"Minigun", "_reloadDelay"}, Case{"BallGun", "_reloadTime"},
                          Case{"Flamethrower", "_pushingEffect"}}) {
        // The copy is made by hand because the field has to be spoiled before Initialize checks
        // it.
        Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate(std::string("Weapons/") + c.templateName));
        WeaponBase* gun = copy->GetComponent<WeaponBase>();
        // The casts pick the row's own field: a cast to another weapon's class gives null and its
        // line is skipped.
        if (auto* minigun = dynamic_cast<MinigunWeapon*>(gun)) minigun->_reloadDelay = -0.1f;
        if (auto* ball = dynamic_cast<BallWeapon*>(gun)) ball->_reloadTime = -1;
        if (auto* stream = dynamic_cast<PushingWeapon*>(gun)) stream->_pushingEffect = nullptr;
        gun->SetCharacterOwner(Ref<CharacterBase>(level_->Player().Get()));
        gun->Initialize();
        EXPECT_TRUE(log.Contains(std::string(c.templateName) + "': field '" + c.field)) << c.templateName;
        gun->StartDragging();
        // Longer than the minigun's 50 frames of spin-up, so a late first shot would be noticed.
        Step(80);
        EXPECT_FALSE(gun->IsShooting()) << c.templateName;
        EXPECT_EQ(InFlight(), 0) << c.templateName;
        // Removed, with a frame for the removal to take effect, before the next row counts
        // projectiles again.
        Destroy(copy);
        Step();
    }
}

// A stream acts on what lies under the finger, and finds the effect on the part's ancestors.
TEST_F(HoldWeaponsTest, TheFlamethrowerBurnsWhatLiesUnderTheFingerNotUnderItsOffsetAim) {
    Ref<FlamethrowerWeapon> gun = Held<FlamethrowerWeapon>("Flamethrower");
    // The game's streams have no aim offset; given the guns' one, the stream must still ignore it.
    struct OffsetSetter : engine::FieldVisitor {
        // Visits the fields by name and writes through an untyped pointer, so the cast holds only
        // while _shotOffset is a Vector2.
        void OnField(const char* name, engine::FieldRef field) override {
            if (std::string_view(name) == "_shotOffset") *static_cast<Vector2*>(field.ptr) = Vector2(0, 300);
        }
    } setter;
    gun->VisitFields(setter);
    // Run again so that the weapon takes up the new offset. The next assertion proves that it did;
    // without it the test could pass with no offset at all.
    gun->Initialize();
    ASSERT_GT(gun->CurrentScreenOffset().y, 0);
    const Vector2 finger(540, 900);
    engine::InputInjector::Press(0, finger);
    Step();
    Ref<engine::Camera> camera = level_->CameraController()->CurrentCamera();
    // The ray through the finger itself, without the offset. The target is placed on it, so a
    // stream that followed the offset aim would miss.
    const engine::Ray ray = camera->ScreenPointToRay(Vector3(finger.x, finger.y, 0));
    Ref<SceneObject> body = SceneObject::Create("Body");
    // The effect sits on the parent and the collider on the child, so the stream has to climb from
    // what it hits to find the igniter.
    auto* igniter = body->AddComponent<IgniterComponent>();
    Ref<SceneObject> part = SceneObject::Create("Part", &body->transform());
    part->transform().SetPosition(ray.origin + ray.direction * 10);
    part->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    Step();
    gun->StartDragging();
    Step(10);
    EXPECT_LT(igniter->Progress(), 1) << "exposed through its part";
    // The lower bound keeps the exposure well away from completion. This igniter has no character,
    // and the test is about exposure, not about a kill.
    EXPECT_GT(igniter->Progress(), 0.5f);
    gun->EndDragging();
    const float left = igniter->Progress();
    Step(10);
    EXPECT_FLOAT_EQ(igniter->Progress(), left) << "nothing once the finger lifts";
    // The injected finger is lifted again so that the press does not outlast the test.
    engine::InputInjector::Release(0);
}

TEST_F(HoldWeaponsTest, TheHudPartsShowTheHeldWeaponsCountsAndTheKillCount) {
    Ref<MinigunWeapon> first = Held<MinigunWeapon>("Minigun");
    level_->Player()->WeaponControllerBase()->SetCurrentWeapon(first);
    Ref<SceneObject> hud = SceneObject::Create("Hud");
    Ref<SceneObject> root = SceneObject::Create("Counter", &hud->transform());
    auto* counter = hud->AddComponent<BulletUiComponent>();
    counter->_currentBulletsText = Ref<engine::Text>(root->AddComponent<engine::Text>());
    counter->_maxBulletsText = Ref<engine::Text>(SceneObject::Create("Max", &root->transform())->AddComponent<engine::Text>());
    counter->_root = Ref<Transform>(&root->transform());
    // Switching on is the moment the counter reads the player's current weapon and starts to
    // follow its event.
    counter->SwitchableUiComponent(true);
    EXPECT_EQ(counter->_currentBulletsText->text(), "0");
    EXPECT_EQ(counter->_maxBulletsText->text(), "0");
    first->OnCurrentBulletsCount.Invoke(7);
    EXPECT_EQ(counter->_currentBulletsText->text(), "7") << "follows the weapon it read";

    // Swapped while on, it still follows the old weapon; off and on, the new one.
    Ref<BallWeapon> second = Held<BallWeapon>("BallGun");
    // The swap alone does not move the subscription, so the 3 sent by the new weapon is not shown.
    level_->Player()->WeaponControllerBase()->SetCurrentWeapon(second);
    second->OnCurrentBulletsCount.Invoke(3);
    EXPECT_EQ(counter->_currentBulletsText->text(), "7");
    counter->SwitchableUiComponent(false);
    EXPECT_FALSE(root->activeSelf());
    first->OnCurrentBulletsCount.Invoke(9);
    EXPECT_EQ(counter->_currentBulletsText->text(), "7") << "off: the old weapon is no longer followed";
    // On again, the counter looks up the current weapon afresh and finds the second one.
    counter->SwitchableUiComponent(true);
    second->OnCurrentBulletsCount.Invoke(4);
    EXPECT_EQ(counter->_currentBulletsText->text(), "4");

    auto* rampage = hud->AddComponent<MinigunUiComponent>();
    // Shares the root and the text with the counter above, so its effect can be read from the same
    // objects.
    rampage->_root = root;
    rampage->_countText = counter->_currentBulletsText;
    rampage->Initialize(nullptr);
    EXPECT_FALSE(root->activeSelf());
    // The text is updated even though Initialize has just hidden the root.
    rampage->RefreshKillCount(12);
    EXPECT_EQ(rampage->_countText->text(), "12");
}

}  // namespace
}  // namespace game
