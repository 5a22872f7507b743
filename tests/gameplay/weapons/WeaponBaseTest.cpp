/*
 * Checks the behaviour common to weapons through a probe: where it aims, how its shot offset is
 * scaled, when the rest pose returns and what Dispose leaves behind. SetUp hangs a wall on the
 * level camera, so the distance to the target is the same wherever the camera stands. PointAt
 * presses the finger and passes a frame, after which FindPoint can be asked for the aim. Aim
 * values are set before Initialize, which works out the scaled offset from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/weapons/ProbeWeapon.h"
#include "platform/input/InputInjector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"

namespace game {
namespace {

using engine::InputInjector;

// A level's camera facing a wall 20 m ahead that fills its view, and a probe weapon aiming through it.
class WeaponBaseTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        WriteCatalogue({}, {{"Field", {{"Field_1"}}}});
        level_ = CreateSavedLevel();
        camera_ = level_->CameraController()->CurrentCamera();
        wall_ = SceneObject::Create("Wall");
        wall_->transform().SetParent(&camera_->transform(), false);
        // The wall is 1 m thick and centred at 20 m, so its near face is at 19.5 m, the depth the
        // aiming test expects.
        wall_->transform().SetLocalPosition({0, 0, 20});
        wall_->AddComponent<engine::BoxCollider>()->SetSize({500, 500, 1});
        Ref<SceneObject> copy = Instantiate(*testing::ProbeWeapon::MakeTemplate("Gun"));
        weapon_ = Ref<testing::ProbeWeapon>(copy->GetComponent<testing::ProbeWeapon>());
        weapon_->transform().SetPosition({0, 1, 0});
        weapon_->SetAim(100, 1, {0, 0});
        weapon_->Initialize();
        Step();
    }

    // The finger stays down afterwards, so a caller that points again releases it and passes a
    // frame first.
    void PointAt(Vector2 at) {
        InputInjector::Press(0, at);
        Step();
    }

    Ref<LevelBase> level_;
    Ref<engine::Camera> camera_;
    Ref<SceneObject> wall_;
    Ref<testing::ProbeWeapon> weapon_;
};

// The screen includes its 0 edges but not width and height: a pointer at x = width is already
// outside. Outside, the aim falls back to 100 m straight ahead of the weapon.
TEST_F(WeaponBaseTest, FindPointAimsThroughThePointerOnlyInsideTheScreen) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const Vector3 ahead = weapon_->transform().position() + weapon_->transform().forward() * 100.0f;
    struct Case {
        const char* name;
        Vector2 pointer;
        bool onScreen;
    };
    for (const Case& c : {Case{"inside", {540, 960}, true}, Case{"bottom left corner", {0, 0}, true},
                          Case{"x = width", {width, 960}, false}, Case{"y = height", {540, height}, false},
                          Case{"negative", {-1, 960}, false}}) {
        SCOPED_TRACE(c.name);
        PointAt(c.pointer);
        // Starts as true, so the cases outside the screen show that FindPoint itself writes false.
        bool isHit = true;
        const Vector3 point = weapon_->FindPoint(isHit);
        EXPECT_EQ(isHit, c.onScreen);
        if (c.onScreen) {
            // Measured in camera space, where the face has the same depth for the centre and for a
            // corner, although the rays differ in length.
            EXPECT_NEAR(camera_->transform().InverseTransformPoint(point).z, 19.5f, 1e-3f) << "on the wall's face";
        } else {
            EXPECT_LT(Vector3::Distance(point, ahead), 1e-3f) << "straight ahead of the weapon";
        }
        InputInjector::Release(0);
        Step();
    }

    // With the wall gone the pointer is on the screen but its ray hits nothing. This end point is
    // measured from the camera and not from the weapon, unlike the fallback above.
    wall_->SetActive(false);
    Step();
    PointAt({540, 960});
    bool isHit = true;
    const Vector3 point = weapon_->FindPoint(isHit);
    EXPECT_FALSE(isHit);
    EXPECT_NEAR(Vector3::Distance(point, camera_->transform().position()), 100.0f, 0.5f)
        << "a miss ends the ray at the shot distance";
}

TEST_F(WeaponBaseTest, TheShotOffsetIsScaledFromTheReferenceScreen) {
    weapon_->SetAim(100, 1, {0, 300});
    // SetUp already initialized the weapon with a zero offset, so it has to run again to take up
    // the new one. Here 300 px become about 0.788 of that.
    weapon_->Initialize();
    EXPECT_NEAR(weapon_->CurrentScreenOffset().y, 236.45f, 0.01f);
    EXPECT_FLOAT_EQ(weapon_->CurrentScreenOffset().x, 0);
    EXPECT_EQ(weapon_->ScreenSize(), Vector2(1080, 1920));
}

// EndDragging only schedules the reset. A drag started in the same frame must cancel it, or the
// weapon would jump back under the finger.
TEST_F(WeaponBaseTest, TheRestPoseComesBackAtTheEndOfTheFrameUnlessADragStartsInIt) {
    const Quaternion turned = Quaternion::Euler(0, 30, 0);
    weapon_->transform().SetLocalRotation(turned);
    weapon_->EndDragging();
    EXPECT_EQ(weapon_->transform().localRotation(), turned) << "not inside the call";
    Step();
    EXPECT_EQ(weapon_->transform().localRotation(), Quaternion::identity());

    // The first half has just put the weapon back to rest, so it is turned again to make a second
    // reset visible.
    weapon_->transform().SetLocalRotation(turned);
    weapon_->EndDragging();
    weapon_->StartDragging();
    Step();
    EXPECT_EQ(weapon_->transform().localRotation(), turned) << "the new drag cancelled the reset";
}

TEST_F(WeaponBaseTest, DisposeLeavesTheWeaponUnblockedAndInactive) {
    // Blocked first, so that the unblocked state afterwards can only come from Dispose.
    weapon_->SetIsBlockWeapon(true);
    weapon_->Dispose();
    EXPECT_FALSE(weapon_->IsBlockWeapon());
    EXPECT_FALSE(weapon_->sceneObject().activeSelf());
}

}  // namespace
}  // namespace game
