/*
 * Checks a segment's own handling of its points, without a level or a rider. Most tests build the
 * segment in code through MakeSpline() and call Initialize() themselves, which captures the points
 * into the data that BezierDataInfo() returns. Moving a point afterwards does not show there until
 * Refresh(). The last test loads a faulty template instead, and follows it from the logged errors
 * to the values that a copy ends up with.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/paths/Spline.h"
#include "platform/content/FileResources.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

class SplineTest : public test::EngineTest {
protected:
    // A segment under a path object, its three points children of the segment.
    Spline& MakeSpline(MoveType type, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
        Ref<SceneObject> object = SceneObject::Create("Segment");
        Spline* spline = object->AddComponent<Spline>();
        // The fields are filled in before the test calls Initialize(), which reads both the kind
        // and the points.
        spline->_moveType = type;
        spline->_bezierData.Point1 = Point(object, "Start", p1);
        spline->_bezierData.Point2 = Point(object, "Control", p2);
        spline->_bezierData.Point3 = Point(object, "End", p3);
        return *spline;
    }

    static Ref<Transform> Point(Ref<SceneObject> parent, const char* name, const Vector3& position) {
        Ref<SceneObject> point = SceneObject::Create(name, &parent->transform());
        // Set as a world position after parenting, so a test can compare its numbers directly with
        // position() and with the snapshot.
        point->transform().SetPosition(position);
        return &point->transform();
    }
};

TEST_F(SplineTest, DirectionalSegmentRidesLevelAtItsStartHeight) {
    Spline& spline = MakeSpline(MoveType::Directional, {0, 2, 0}, {3, 5, 4}, {6, -1, 8});
    spline.Initialize();
    // Flattening moves the point objects themselves and not just the snapshot: the control goes
    // from (3, 5, 4) to (3, 2, 4), at the start's height of 2.
    EXPECT_EQ(spline._bezierData.Point2->position(), Vector3(3, 2, 4));
    EXPECT_EQ(spline._bezierData.Point3->position(), Vector3(6, 2, 8));
    EXPECT_EQ(spline.BezierDataInfo().Point2, Vector3(3, 2, 4));
    EXPECT_EQ(spline.BezierDataInfo().Point3, Vector3(6, 2, 8));
}

TEST_F(SplineTest, OtherSegmentsKeepTheirHeightsAndSnapshotTheirPointsAtRefresh) {
    for (MoveType type : {MoveType::Default, MoveType::Jump}) {
        Spline& spline = MakeSpline(type, {0, 2, 0}, {3, 5, 4}, {6, -1, 8});
        spline.Initialize();
        EXPECT_EQ(spline.BezierDataInfo().Point2, Vector3(3, 5, 4));
        // Moved after the snapshot was taken: the old end must still be reported until the
        // refresh.
        spline._bezierData.Point3->SetPosition({1, 1, 1});
        EXPECT_EQ(spline.BezierDataInfo().Point3, Vector3(6, -1, 8)) << "the snapshot waits for a refresh";
        spline.Refresh();
        EXPECT_EQ(spline.BezierDataInfo().Point3, Vector3(1, 1, 1));
        // MakeSpline() leaves the sample count alone, so the default has to come through both the
        // set-up and the refresh.
        EXPECT_EQ(spline.BezierDataInfo().Amount, BezierData::DefaultAmount);
    }
}

TEST_F(SplineTest, LookPointOnlyWhileItsFlagIsSet) {
    Spline& spline = MakeSpline(MoveType::Default, {}, {}, {});
    // The point is assigned while the flag is still off. The steps below show that flag and point
    // are both needed, and that a set flag without a point gives null.
    spline._lookPoint = Point(SceneObject::Create("Path"), "Look", {1, 2, 3});
    EXPECT_EQ(spline.LookPoint(), nullptr);
    spline._lookAtLookPoint = true;
    EXPECT_EQ(spline.LookPoint(), spline._lookPoint);
    spline._lookPoint = nullptr;
    EXPECT_EQ(spline.LookPoint(), nullptr);
}

TEST_F(SplineTest, MissingPointsAndANegativeSampleCountAreTheTemplatesErrors) {
    ExpectErrors();
    test::TempDirectory root("spline-content");
    std::filesystem::create_directories(root.path() / "Resources");
    std::ofstream(root.path() / "Resources/Broken.template") << R"({"children": [
        {"name": "Segment", "components": [{"type": "Spline", "fields": {
            "_moveType": "Directional",
            "_bezierData": {"Point1": null, "Point2": "Segment/Control", "Point3": null, "Amount": -2}}}],
         "children": [{"name": "Control", "components": [
            {"type": "Transform", "fields": {"localPosition": [1, 4, 2]}}]}]}]})";
    Engine().SetResources(std::make_unique<engine::FileResources>(root.path()));
    Ref<SceneObject> loaded = Resources::LoadTemplate("Broken");
    ASSERT_TRUE(loaded);
    // The messages share this prefix, which names the file, the object's path from the template's
    // root and the component, so that content can be corrected from the log alone.
    const std::string at = "Broken.template: object 'Broken/Segment', component 'Spline', field ";
    EXPECT_TRUE(log.Contains(at + "'_bezierData.Point1': the segment has no such point"));
    EXPECT_TRUE(log.Contains(at + "'_bezierData.Point3': the segment has no such point"));
    // Point2 names an existing child, so it must not be reported along with its missing
    // neighbours.
    EXPECT_FALSE(log.Contains("'_bezierData.Point2'"));
    EXPECT_TRUE(log.Contains(at + "'_bezierData.Amount': -2 is negative"));

    // The copy keeps the reset count, and riding it is defined: missing points read as the origin.
    Ref<SceneObject> level = Instantiate(*loaded);
    Spline* spline = level->transform().Find("Segment")->sceneObject().GetComponent<Spline>();
    ASSERT_NE(spline, nullptr);
    // The -2 is replaced while the template loads, so the instantiated copy already carries the
    // default.
    EXPECT_EQ(spline->_bezierData.Amount, BezierData::DefaultAmount);
    spline->Initialize();
    EXPECT_EQ(spline->BezierDataInfo().Point1, Vector3::zero());
    // The segment is Directional, yet the control keeps its height of 4: flattening to the origin
    // that stands in for the missing start would have given (1, 0, 2).
    EXPECT_EQ(spline->BezierDataInfo().Point2, Vector3(1, 4, 2)) << "a flattening needs the start point";
    EXPECT_EQ(spline->BezierDataInfo().Point3, Vector3::zero());
}

}  // namespace
}  // namespace game
