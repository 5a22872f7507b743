/*
 * Runs one path segment inside a small but complete level and watches what it does to the camera,
 * the rig, the speed lines and the follow point. MakeLevel() writes the level as a template into a
 * temporary directory, loads and instantiates it, and stores references to the watched objects in
 * the fixture. The tests then start, stop or finish the returned segment and let frames pass
 * before they compare. MakeLevel() therefore has to come first in every test, as the references
 * are empty until then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/paths/Spline.h"
#include "platform/content/FileResources.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game {
namespace {

// A level with a rig (field of view 60), a player with speed lines and a follow point, and one segment of the kind
// under test that zooms to 40 over 0.5 s and lifts the follow point by 1 m over 0.2 s at its end.
class SplineInLevelTest : public test::EngineTest {
protected:
    // The kind is spliced into the template text, so every kind gets the same points, zoom, shake
    // and offset values. A later call overwrites the file and points the stored references at the
    // new level.
    Spline& MakeLevel(const char* moveType) {
        std::filesystem::create_directories(root.path() / "Resources");
        // The stream is a temporary: it closes at the end of this statement, which puts the whole
        // text on disk before the template is loaded below.
        std::ofstream(root.path() / "Resources/JumpLevel.template") << R"({
            "components": [{"type": "LevelBase", "fields": {"_player": "Player", "_cameraController": "Rig"}}],
            "children": [
                {"name": "Rig", "components": [{"type": "CameraController", "fields": {"currentCamera": "Rig/Camera"}}],
                 "children": [{"name": "Camera", "components": [{"type": "Camera", "fields": {"fieldOfView": 60}}]}]},
                {"name": "Player", "components": [
                    {"type": "Transform", "fields": {"localPosition": [1, 2, 3]}},
                    {"type": "Player", "fields": {"_characterMovementBase": "Player:PlayerMovement",
                        "_followPoint": "Player/Follow", "_speedLines": "Player/SpeedLines"}},
                    {"type": "PlayerMovement"}],
                 "children": [{"name": "Follow"}, {"name": "SpeedLines"}]},
                {"name": "Segment", "components": [{"type": "Spline", "fields": {
                    "_moveType": ")" + std::string(moveType) + R"(",
                    "_bezierData": {"Point1": "Segment/A", "Point2": "Segment/B", "Point3": "Segment/C"},
                    "_cameraSizeInfo": {"Duration": 0.5, "Value": 40},
                    "_cameraShakeInfo": {"Duration": 0.3, "Amount": 0.5},
                    "_offsetTween": {"Duration": 0.2, "Value": 1}}}],
                 "children": [{"name": "A"}, {"name": "B", "components": [{"type": "Transform", "fields":
                    {"localPosition": [0, 5, 8]}}]}, {"name": "C", "components": [{"type": "Transform", "fields":
                    {"localPosition": [4, -1, 16]}}]}]}]})";
        Engine().SetResources(std::make_unique<engine::FileResources>(root.path()));
        Ref<SceneObject> level = Instantiate(*Resources::LoadTemplate("JumpLevel"));
        camera = level->transform().Find("Rig/Camera")->sceneObject().GetComponent<engine::Camera>();
        speedLines = &level->transform().Find("Player/SpeedLines")->sceneObject();
        follow = level->transform().Find("Player/Follow");
        player = level->transform().Find("Player")->sceneObject().GetComponent<Player>();
        return *level->transform().Find("Segment")->sceneObject().GetComponent<Spline>();
    }

    // Sixty frames are counted to a second, with two to spare for a tween that starts or ends a
    // frame late: 0.5 gives 30 + 2 = 32 frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 2); }

    test::TempDirectory root{"spline-jump"};
    Ref<engine::Camera> camera;
    Ref<SceneObject> speedLines;
    Ref<Transform> follow;
    Ref<Player> player;
};

TEST_F(SplineInLevelTest, ASegmentTakenStartsWhereThePlayersMovementStands) {
    Spline& directional = MakeLevel("Directional");
    directional.Refresh(*player);
    EXPECT_EQ(directional.BezierDataInfo().Point1, Vector3(1, 2, 3));
    // The control point was authored at (0, 5, 8). It keeps its x and z and takes the height 2
    // from the player's position, which has replaced the authored start at the origin.
    EXPECT_EQ(directional.BezierDataInfo().Point2, Vector3(0, 2, 8)) << "flattened to the new start's height";
    EXPECT_EQ(directional.BezierDataInfo().Point3, Vector3(4, 2, 16));
}

TEST_F(SplineInLevelTest, AJumpStoppedBeforeItsEndRestoresTheCameraSizeOnce) {
    Spline& jump = MakeLevel("Jump");
    jump.StartMove();
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView(), 40, 1e-3);

    // The zoom has reached 40 by now. The speed lines must be off at once, while the size gets
    // time to return to 60.
    jump.StopSpline();
    EXPECT_FALSE(speedLines->activeSelf());
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView(), 60, 1e-3);

    // Puts both into a state the first stop did not leave: a repeated restore would pull the size
    // from 50 towards 60 and switch the lines off again.
    speedLines->SetActive(true);
    camera->SetFieldOfView(50);
    jump.StopSpline();
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView(), 50, 1e-3) << "a second stop does nothing";
    EXPECT_TRUE(speedLines->activeSelf());
}

TEST_F(SplineInLevelTest, AJumpsEndRestoresTheSizeShakesTheRigAndLiftsTheFollowPoint) {
    Spline& jump = MakeLevel("Jump");
    const Vector3 followStart = follow->localPosition();
    const Vector3 rigStart = camera->transform().parent()->position();
    jump.StartMove();
    Seconds(0.5f);
    jump.FinishSpline();
    // Only a few frames, because the shake lasts 0.3 s and has to be caught while it runs.
    Step(3);
    EXPECT_NE(camera->transform().parent()->position(), rigStart) << "the rig shakes";
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView(), 60, 1e-3);
    EXPECT_NEAR(follow->localPosition().y - followStart.y, 1, 1e-3);
}

// The template gives these kinds the same zoom, shake and offset values as a jump, so the move
// type alone must hold the effects back.
TEST_F(SplineInLevelTest, OtherKindsLeaveTheCameraAndPlayerAlone) {
    for (const char* kind : {"Default", "Directional"}) {
        Spline& segment = MakeLevel(kind);
        const Vector3 followStart = follow->localPosition();
        segment.StartMove();
        Seconds(0.5f);
        segment.FinishSpline();
        Seconds(0.5f);
        EXPECT_NEAR(camera->fieldOfView(), 60, 1e-3) << kind;
        EXPECT_EQ(follow->localPosition(), followStart) << kind;
        EXPECT_TRUE(speedLines->activeSelf()) << kind;
        // Each kind is played on its own engine, so nothing from the level before can answer for
        // the next one.
        FreshEngine();
    }
}

}  // namespace
}  // namespace game
