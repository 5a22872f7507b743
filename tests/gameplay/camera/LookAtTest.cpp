#include <gtest/gtest.h>

#include "framework/core/startup/LocalGameContainer.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/LookAtCamera.h"
#include "gameplay/camera/LookAtCameraObject.h"
#include "gameplay/camera/LookAtLevelCamera.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class LookAtTest : public test::EngineTest {
protected:
    // The level's rig at (0, 10, -10), its camera the main one, handed out by the container as the level flow's.
    void SetUp() override {
        EngineTest::SetUp();
        Ref<SceneObject> rigObject = SceneObject::Create("Rig");
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraController>();
        Ref<engine::Camera> camera =
            SceneObject::Create("Camera", &rigObject->transform())->AddComponent<engine::Camera>();
        camera->SetIsMain(true);
        rig->currentCamera = camera;
        rigObject->transform().SetPosition(Vector3(0, 10, -10));
        rigObject->SetActive(true);
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
        StartupSeams::Instance().LevelsManagerCurrentLevelCameraController = [this] { return rig; };
    }

    // True when the object's forward points at the rig.
    bool FacesRig(const Transform& looker) const {
        const Vector3 toRig = (rig->transform().position() - looker.position()).normalized();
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

    rig->transform().SetPosition(Vector3(8, 2, 0));
    Step();
    for (const Transform* looker : {&billboard->transform(), &follower->transform(), &marker->transform()})
        EXPECT_TRUE(FacesRig(*looker)) << looker->sceneObject().name();
}

}  // namespace
}  // namespace game
