/*
 * Checks that three different look-at components turn their objects to the level's camera and keep
 * doing so after it moves. The fixture builds a saved level with a game container and parks its
 * rig at a known place, so the direction each looker should face can be computed from the two
 * positions. One frame is stepped before each round of checks, since the lookers turn during a
 * step.
 */
#include <gtest/gtest.h>

#include "framework/core/startup/LocalGameContainer.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/LookAtCamera.h"
#include "gameplay/camera/LookAtCameraObject.h"
#include "gameplay/camera/LookAtLevelCamera.h"
#include "gameplay/levels/LevelsFixture.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

class LookAtTest : public testing::LevelsFixture {
protected:
    // The current level's rig, held still at (0, 10, -10); its camera is the main one.
    void SetUp() override {
        LevelsFixture::SetUp();
        WriteDefaultCatalogue();
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
        rig = CreateSavedLevel()->CameraController();
        ASSERT_TRUE(rig);
        // Disabled before it is placed, so the rig's own camera work does not carry it away from
        // the position set below.
        rig->SetEnabled(false);
        rig->CurrentCamera()->SetIsMain(true);
        rig->transform().SetPosition(Vector3(0, 10, -10));
    }

    // True when the object's forward points at the rig.
    bool FacesRig(const Transform& looker) const {
        const Vector3 toRig = (rig->transform().position() - looker.position()).normalized();
        // Both vectors have unit length, so their distance is about the angle between them in
        // radians; 1e-4 allows roughly 0.006 degrees.
        return Vector3::Distance(looker.forward(), toRig) < 1e-4f;
    }

    Ref<CameraController> rig;
};

TEST_F(LookAtTest, EachLookerTurnsTowardTheCameraEveryFrame) {
    Ref<LookAtCamera> billboard = SceneObject::Create("Billboard")->AddComponent<LookAtCamera>();
    Ref<LookAtCameraObject> follower = SceneObject::Create("Follower")->AddComponent<LookAtCameraObject>();
    Ref<LookAtLevelCamera> marker = SceneObject::Create("Marker")->AddComponent<LookAtLevelCamera>();
    billboard->transform().SetPosition(Vector3(3, 0, 0));
    follower->transform().SetPosition(Vector3(-3, 0, 5));
    marker->transform().SetPosition(Vector3(0, 0, 20));
    Step();
    EXPECT_EQ(billboard->transform().localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(follower->LookTarget(), Ref<Transform>(&rig->CurrentCamera()->transform()))
        << "the container's main camera, taken at start";
    for (const Transform* looker : {&billboard->transform(), &follower->transform(), &marker->transform()})
        EXPECT_TRUE(FacesRig(*looker)) << looker->sceneObject().name();

    // A second place on another side of the lookers tells a turn made every frame from one made
    // only at start.
    rig->transform().SetPosition(Vector3(8, 2, 0));
    Step();
    for (const Transform* looker : {&billboard->transform(), &follower->transform(), &marker->transform()})
        EXPECT_TRUE(FacesRig(*looker)) << looker->sceneObject().name();
}

}  // namespace
}  // namespace game
