/*
 * Rides a player along straight splines and checks where the ride ends, how fast it goes under a
 * time scale and how long it pauses between segments. Ride builds the level from Segment entries
 * and starts the movement; the tests then step it and read z. With one physics step per 0.02 s
 * frame, a frame count stands for both distance, as speeds are per step, and time, as waits are in
 * seconds.
 */
#include <gtest/gtest.h>

#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/PlayerMovement.h"
#include "gameplay/characters/movement/MovementFixture.h"
#include "gameplay/paths/Spline.h"

namespace game {
namespace {

// Straight segments along +z, so the path covered is the distance in z.
class PlayerMovementTest : public testing::MovementFixture {
protected:
    // P2 lies midway between the ends, for example 0, 5 and 10, so the curve is a straight line
    // with evenly spaced control points.
    static std::string Segment(const std::string& name, float fromZ, float toZ, float speed, float entryWait = 0,
                               float moveDelay = 0) {
        auto at = [](float z) { return "[0, 0, " + std::to_string(z) + "]"; };
        return Object(
            name, "[0, 0, 0]",
            R"({"type": "Spline", "fields": {"_moveSpeed": )" + std::to_string(speed) + R"(, "_entryWaitDuration": )" +
                std::to_string(entryWait) + R"(, "_moveDelay": )" + std::to_string(moveDelay) +
                R"(, "_bezierData": {"Point1": ")" + name + R"(/P1", "Point2": ")" + name + R"(/P2", "Point3": ")" +
                name + R"(/P3"}}})",
            Object("P1", at(fromZ)) + "," + Object("P2", at((fromZ + toZ) / 2)) + "," + Object("P3", at(toZ)));
    }

    void Ride(const std::string& segments) {
        level = MakeLevel(PlayerEntry("[0, 0, 0]") + "," + segments);
        player = level->Player();
        movement = player->PlayerMovement();
        // Movement is initialised before it is switched on, and no frame runs here, so callers
        // count frames from the very start.
        movement->Initialize();
        movement->SwitchMovement(true);
    }

    float Z() const { return player->transform().position().z; }

    Ref<LevelBase> level;
    Ref<Player> player;
    Ref<PlayerMovement> movement;
};

TEST_F(PlayerMovementTest, APathOfOneSegmentEndsTheRideAtItsEnd) {
    Ride(Segment("A", 0, 10, 0.1f));
    int frames = 0;
    // The cap makes a ride that never ends fail the checks below instead of hanging.
    while (movement->IsActive() && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(movement->IsActive()) << "the nearest start after the end is the same segment";
    EXPECT_NEAR(frames, 100, 5) << "0.1 m of path per physics step";
    EXPECT_NEAR(Z(), 10, 1e-3);
    EXPECT_NEAR(player->CurrentProgress(), 1, 0.02);
    Step(10);
    EXPECT_FALSE(movement->IsMoveBySpline);
    EXPECT_NEAR(Z(), 10, 1e-3) << "the rider stays at the end";
}

TEST_F(PlayerMovementTest, EachPhysicsStepCoversTheSegmentSpeedTimesTheTimeScale) {
    Ride(Segment("A", 0, 100, 0.2f));
    Step(5);
    for (float scale : {1.0f, 0.05f}) {
        SCOPED_TRACE(scale);
        TimeManager::Instance().SetTimeScaleImmediate(scale);
        // These frames let the new scale take effect before the start is measured, so the average
        // covers one speed only.
        Step(2);
        const float start = Z();
        Step(20);
        EXPECT_NEAR((Z() - start) / 20, 0.2f * scale, 0.2f * scale * 0.02f);
        EXPECT_NEAR(movement->MoveSpeed(), 0.2f * scale, 1e-6);
    }
}

TEST_F(PlayerMovementTest, AnEntryWaitStopsTheRiderForTheWaitPlusTheMoveDelay) {
    Ride(Segment("A", 0, 10, 0.5f) + "," + Segment("B", 10, 20, 0.5f, 0.4f, 0.2f));
    Step();
    ASSERT_TRUE(movement->CurrentSpline());
    int frames = 0;
    while (movement->CurrentSpline() && frames < 100) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(movement->CurrentSpline()) << "A is left at its end";
    EXPECT_NEAR(Z(), 10, 1e-3);
    EXPECT_EQ(movement->CurrentSplineIndex(), 0) << "B is not set up during its entry wait";

    int standing = 0, indexRaisedAt = -1;
    while (Z() < 10 + 1e-3f && standing < 100) {
        Step();
        ++standing;
        // Keeps the first frame at which B's index shows. Counting from the end of A, 0.4 s is 20
        // frames, and the move delay adds 10 more before z grows.
        if (indexRaisedAt < 0 && movement->CurrentSplineIndex() == 1) indexRaisedAt = standing;
    }
    EXPECT_NEAR(standing, 30, 2) << "0.4 s of wait and 0.2 s of move delay";
    EXPECT_NEAR(indexRaisedAt, 20, 2) << "the index is raised when B is set up, before its move delay";
    EXPECT_TRUE(movement->IsActive());
    EXPECT_GT(player->CurrentProgress(), 0.5f);
}

}  // namespace
}  // namespace game
