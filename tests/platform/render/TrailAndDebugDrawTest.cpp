/*
 * Checks two kinds of short-lived line drawing frame by frame: trails that follow a moving object,
 * and debug lines that disappear after a duration. Both depend on Step to advance the clock, so
 * expected counts follow from the number of frames run since a point or line was added. Trail
 * tests move the object first and then step, because points are picked up during the frame.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTestSupport.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::DebugDraw;
using engine::SceneObject;
using engine::TrailRenderer;
using engine::Vector3;
using mathtest::Near;

namespace {

// Frames are 1/60 s in the fixture.
class TrailTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        object = SceneObject::Create("Bullet");
        trail = object->AddComponent<TrailRenderer>();
        // 0.1 s is six frames, short enough for a test to watch points age out.
        trail->SetTime(0.1f);
    }

    // One frame after moving the object by `step` along x.
    void MoveAndStep(float step) {
        object->transform().Translate({step, 0, 0});
        Step();
    }

    engine::Ref<SceneObject> object;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, FollowsTheObjectAndForgetsOldPoints) {
    Step();
    EXPECT_EQ(trail->positionCount(), 1);
    for (int i = 0; i < 3; ++i) MoveAndStep(1);
    EXPECT_EQ(trail->positionCount(), 4);
    // Points are ordered from oldest to newest. The first frame recorded x = 0 and the three moves
    // added 1, 2 and 3, so index 3 is the latest.
    EXPECT_TRUE(Near(trail->GetPosition(3), {3, 0, 0}));
    // Standing still adds nothing; after 0.1 s the old points are gone but the last stays until it ages too.
    Step(5);
    EXPECT_LT(trail->positionCount(), 4);
    Step(10);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailTest, ShortMovesBelowTheVertexDistanceAreSkipped) {
    Step();
    // Distance counts from the last recorded point, not from the previous frame. The first 0.06 is
    // too short, but after the second the object is 0.12 away and a point is added.
    MoveAndStep(0.06f);
    EXPECT_EQ(trail->positionCount(), 1);
    MoveAndStep(0.06f);
    EXPECT_EQ(trail->positionCount(), 2);
}

// How a pooled projectile hides its streak: time −1, clear, time back a frame later.
TEST_F(TrailTest, ClearAndNegativeTimeDrawNoStreak) {
    for (int i = 0; i < 3; ++i) MoveAndStep(1);
    ASSERT_GT(trail->positionCount(), 0);
    trail->SetTime(-1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // The jump happens while the time is negative, so the frame that follows records nothing at x
    // = 100. The next move starts the trail at 101 with a single point, and no segment joins it to
    // the old place.
    object->transform().SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetTime(0.1f);
    MoveAndStep(1);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_TRUE(Near(trail->GetPosition(0), {101, 0, 0}));
}

TEST_F(TrailTest, NotEmittingAddsNothing) {
    trail->SetEmitting(false);
    for (int i = 0; i < 3; ++i) MoveAndStep(1);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailTest, BadIndexLogsAndGivesZero) {
    ExpectErrors();
    // No frame has run, so the trail is empty and index 5 is past its end.
    EXPECT_EQ(trail->GetPosition(5), Vector3::zero());
    EXPECT_EQ(log.Count(engine::LogType::Error, "out of bounds"), 1u);
}

class DebugDrawTest : public test::EngineTest {};

TEST_F(DebugDrawTest, LinesExpireByScaledTime) {
    Step();
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red(), 0.1f);
    // The optional arguments are left out here, which gives the line a duration of zero.
    DebugDraw::DrawLine({0, 0, 0}, {0, 1, 0});
    ASSERT_EQ(DebugDraw::lines().size(), 2u);
    EXPECT_EQ(DebugDraw::lines()[0].color, Color::red());
    Step();
    // The zero-duration line lived for its frame only.
    ASSERT_EQ(DebugDraw::lines().size(), 1u);
    // The end point identifies the survivor as the red line with the 0.1 s duration.
    EXPECT_TRUE(Near(DebugDraw::lines()[0].end, {1, 0, 0}));
    Step(4);  // 5/60 s after drawing
    EXPECT_EQ(DebugDraw::lines().size(), 1u);
    Step();  // 6/60 s = 0.1 s
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST_F(DebugDrawTest, PausedTimeKeepsTimedLines) {
    Step();
    // 0.05 s is three frames. Thirty frames at time scale 0 would outlast that many times over,
    // but they add no scaled time, so the line stays. Four frames at normal scale then remove it.
    DebugDraw::DrawRay({0, 0, 0}, {0, 0, 2}, Color::green(), 0.05f);
    engine::Time::SetTimeScale(0);
    Step(30);
    ASSERT_EQ(DebugDraw::lines().size(), 1u);
    EXPECT_TRUE(Near(DebugDraw::lines()[0].end, {0, 0, 2}));
    engine::Time::SetTimeScale(1);
    Step(4);
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST_F(DebugDrawTest, ResetClearsTheLines) {
    // With 10 s to live the line cannot expire during the test, so only the reset can have removed
    // it.
    DebugDraw::DrawLine({0, 0, 0}, {1, 1, 1}, Color::white(), 10);
    engine::Reset();
    EXPECT_TRUE(DebugDraw::lines().empty());
}

}  // namespace
