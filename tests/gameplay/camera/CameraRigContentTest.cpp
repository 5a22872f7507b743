/*
 * Checks two level parts of the game's real content, the camera rig and the input reader, as they
 * are stored on disk. The fixture points the engine at the content folder after the base set-up,
 * and each test then loads a part as a template and works on an instance of it. The rig's test
 * goes beyond stored values: it switches to the player camera and follows the switch through to
 * its completion callback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/CameraTypes.h"
#include "gameplay/input/CommonInputReader.h"
#include "platform/content/FileResources.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// The level parts of the rig and the input reader, as the levels nest them.
class LevelPartsContentTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }

    template <class T>
    Ref<T> Make(const char* path) {
        Ref<SceneObject> part = Resources::Load<SceneObject>(path);
        if (!part) return nullptr;
        return Instantiate(*part)->GetComponent<T>();
    }
};

TEST_F(LevelPartsContentTest, TheRigStartsOnDefaultAndJumpsToThePlayerCameraWithItsSwitchSettings) {
    Ref<CameraController> rig = Make<CameraController>("Levels/Parts/CameraRig");
    ASSERT_TRUE(rig);
    ASSERT_TRUE(rig->CurrentCamera());
    EXPECT_EQ(rig->CurrentCameraType(), CameraTypes::DefaultCamera);
    const auto preset = [&](const char* type) {
        for (const CameraInfo& info : rig->cameraInfos)
            if (info.Type == type) return &info;
        // The cast gives both returns of the lambda the same pointer type, without which its
        // return type could not be deduced.
        return static_cast<const CameraInfo*>(nullptr);
    };
    ASSERT_TRUE(preset(CameraTypes::DefaultCamera));
    const CameraInfo* game = preset(CameraTypes::PlayerGameCamera);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->SwitchSettings.PrevCameraTypes, std::vector<std::string>{CameraTypes::DefaultCamera});
    EXPECT_LT(game->SwitchSettings.SwitchDuration, game->switchDuration) << "entered from Default it jumps";

    Ref<Transform> player = &SceneObject::Create("Player")->transform();
    rig->SetCurrentTarget(player);
    // Starts at -1 so that a callback which is never called fails the check on the duration below.
    float completedAt = -1;
    rig->SetNewCameraInfo(
        CameraTypes::PlayerGameCamera, [&] { completedAt = Time::time(); }, nullptr, false);
    Step(120);
    // The clock reading is compared directly with the duration because no frame is stepped before
    // the switch begins.
    EXPECT_NEAR(completedAt, game->SwitchSettings.SwitchDuration, 0.05f);
    EXPECT_LT(Vector3::Distance(rig->transform().position(), player->position() + game->PositionOffset), 0.05f);
}

TEST_F(LevelPartsContentTest, TheInputReaderListensToTheDragKeys) {
    Ref<CommonInputReader> reader = Make<CommonInputReader>("Levels/Parts/InputReader");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->_downEventKey, "GameDraggingStart");
    EXPECT_EQ(reader->_upEventKey, "GameDraggingEnd");
}

}  // namespace
}  // namespace game
