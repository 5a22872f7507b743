/*
 * Loads the two path templates and the marker connector from the game's own content and checks the
 * parts that a ride along them relies on. The fixture points the project settings and the
 * resources at the content directory before a test runs. The path test then instantiates each
 * template, initializes its segments in the order the hierarchy gives them, and compares the
 * points they captured with each other and with the finish trigger.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameplay/markers/TransformWorldObjectConnector.h"
#include "gameplay/paths/Spline.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class PathContentTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }
};

TEST_F(PathContentTest, EachPathRidesEveryKindOfSegmentToItsFinish) {
    for (const char* path : {"Levels/Parts/Path_Short", "Levels/Parts/Path_Long"}) {
        Ref<SceneObject> loaded = Resources::LoadTemplate(path);
        ASSERT_TRUE(loaded) << path;
        Ref<SceneObject> copy = Instantiate(*loaded);
        const auto splines = copy->GetComponentsInChildren<Spline>();
        EXPECT_GE(splines.size(), 2u) << path;
        EXPECT_LE(splines.size(), 4u) << path;
        std::set<MoveType> kinds;
        bool looks = false, waits = false;
        for (Spline* spline : splines) {
            // BezierDataInfo() returns what was captured here, so the joint and finish checks
            // below need every segment initialized first.
            spline->Initialize();
            kinds.insert(spline->MoveType());
            // Both flags gather over the whole path: one segment with a look point and one with a
            // wait or a delay are enough.
            looks = looks || spline->LookPoint();
            waits = waits || spline->EntryWaitDuration() > 0 || spline->MoveDelay() > 0;
            if (spline->MoveType() == MoveType::Jump) {
                EXPECT_GT(spline->_cameraSizeInfo.Value, 0) << path << ": a jump zooms to a size";
                EXPECT_GT(spline->_cameraSizeInfo.Duration, 0) << path;
                EXPECT_GT(spline->_cameraShakeInfo.Duration, 0) << path << ": and shakes at its end";
            }
        }
        // A set drops repeats, so a fourth segment may share its kind with another, but all three
        // kinds must occur.
        EXPECT_EQ(kinds, (std::set<MoveType>{MoveType::Default, MoveType::Directional, MoveType::Jump})) << path;
        EXPECT_TRUE(looks) << path;
        EXPECT_TRUE(waits) << path;
        // Each segment starts where the one before ends, so the rider's nearest-start pick follows the file order.
        for (size_t i = 1; i < splines.size(); ++i)
            EXPECT_EQ(splines[i]->BezierDataInfo().Point1, splines[i - 1]->BezierDataInfo().Point3) << path;

        FinishTrigger* finish = copy->GetComponentInChildren<FinishTrigger>();
        ASSERT_NE(finish, nullptr) << path;
        ASSERT_TRUE(finish->TriggerCollider()) << path;
        EXPECT_TRUE(finish->TriggerCollider()->isTrigger()) << path;
        // Tested one unit above the last end point, so that a trigger standing at the path's level
        // is probed inside its volume and not on its lower face.
        EXPECT_TRUE(
            finish->TriggerCollider()->bounds().Contains(splines.back()->BezierDataInfo().Point3 + Vector3(0, 1, 0)))
            << path << ": the finish stands across the path's end";
    }
    Ref<SceneObject> connector = Resources::LoadTemplate("Levels/Parts/MarkerConnector");
    ASSERT_TRUE(connector);
    ASSERT_NE(connector->GetComponent<TransformWorldObjectConnector>(), nullptr);
    EXPECT_EQ(connector->GetComponent<TransformWorldObjectConnector>()->Type(), "Default");
}

}  // namespace
}  // namespace game
