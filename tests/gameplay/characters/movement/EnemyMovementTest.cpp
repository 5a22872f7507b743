/*
 * Runs a rigidbody enemy and a turning turret frame by frame and checks their speed, facing, way
 * points and focus reports. For the enemy, SwitchMovement starts and stops the run, while
 * SwitchablePointsMovement swaps the player as its goal for the points under "Points". For the
 * turret, SwitchMovement(true) aims the head at the player and false hands it back to the idle
 * sway. A frame is 0.02 s, so 60 steps are 1.2 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/movement/EnemyMovement.h"
#include "gameplay/characters/movement/MovementFixture.h"
#include "gameplay/characters/movement/StaticCharacterMovement.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

class EnemyMovementTest : public testing::MovementFixture {
protected:
    // An enemy at the origin facing +z, the player at (10, 0, 0), and the way points under "Points".
    Ref<EnemyMovement> MakeEnemy(const std::string& points) {
        // The enemy stands at y = 1 while the player and the "Points" root are at 0, so a height
        // taken from the runner shows in the results. The run speed of 2 and the panic speed of 3
        // differ so that the speed tells which mode is on.
        level = MakeLevel(PlayerEntry("[10, 0, 0]") + "," + Object("Points", "[0, 0, 0]", "", points) + "," +
                          Object("Enemy", "[0, 1, 0]", R"(
            {"type": "SphereCollider", "fields": {"radius": 0.3}},
            {"type": "Rigidbody", "fields": {"useGravity": false}},
            {"type": "Enemy", "fields": {"_characterMovementBase": "Enemy:EnemyMovement", "_rootTransform": "Enemy",
                "_team": "Enemy"}},
            {"type": "EnemyMovement", "fields": {"_character": "Enemy:Enemy", "_mainRigidbody": "Enemy:Rigidbody",
                "_moveSpeed": 2, "_rotationSpeed": 5, "_panicSpeed": 3, "_movePointsRoot": "Points"}})"));
        Ref<EnemyMovement> movement = Find<EnemyMovement>(level, "Enemy");
        movement->Initialize();
        return movement;
    }

    // Takes the vector by value, so the caller's copy keeps its y; the speed checks then measure
    // horizontal motion only.
    static Vector3 Flat(Vector3 v) {
        v.y = 0;
        return v;
    }

    Ref<LevelBase> level;
};

TEST_F(EnemyMovementTest, RunsAtThePlayerAtItsSpeed) {
    Ref<EnemyMovement> movement = MakeEnemy("");
    Ref<engine::Rigidbody> body = movement->_mainRigidbody;
    movement->SwitchMovement(true);
    EXPECT_FALSE(body->isKinematic());
    Step(60);
    const Vector3 forward = movement->_character->MainTransform()->forward();
    // The player is at a right angle to the starting direction, so this product begins at 0; above
    // 0.99 the enemy faces within about 8 degrees of +x.
    EXPECT_GT(Vector3::Dot(forward, Vector3(1, 0, 0)), 0.99f) << "turned toward the player";
    EXPECT_NEAR(Flat(body->velocity()).magnitude(), 2, 1e-3);

    movement->SwitchMovement(false);
    // Both effects of stopping are read without a frame in between, so they must happen within the
    // call itself.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), Vector3::zero());
}

TEST_F(EnemyMovementTest, WayPointsSwitchedOnTwiceMakeADoubledLoopAtTheRunnersHeight) {
    Ref<EnemyMovement> movement =
        MakeEnemy(Object("A", "[5, 0, 0]") + "," + Object("B", "[5, 3, 5]") + "," + Object("C", "[0, -2, 5]"));
    movement->SwitchablePointsMovement(true);
    EXPECT_EQ(movement->CurrentMovePointIndex(), 0);
    // A second switch-on is not ignored: the list ends up holding the three points twice, and the
    // index moves from 0 to 1.
    movement->SwitchablePointsMovement(true);
    // Only x and z come from the points. B at y = 3 and C at y = -2 both turn into y = 1, the
    // enemy's height.
    const std::vector<Vector3> loop = {{5, 1, 0}, {5, 1, 5}, {0, 1, 5}};
    std::vector<Vector3> doubled = loop;
    doubled.insert(doubled.end(), loop.begin(), loop.end());
    EXPECT_EQ(movement->CurrentMovePoints(), doubled);
    EXPECT_EQ(movement->CurrentMovePointIndex(), 1);
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 3) << "the panic speed on way points";

    // From index 1, five refreshes give 2, 3, 4, 5 and then 0, so the wrap comes after six
    // entries, not three.
    for (int i = 0; i < 5; ++i) movement->RefreshCurrentMovePoint();
    EXPECT_EQ(movement->CurrentMovePointIndex(), 0) << "the index runs round all six";

    movement->SwitchablePointsMovement(false);
    EXPECT_TRUE(movement->CurrentMovePoints().empty());
    EXPECT_EQ(movement->CurrentMovePointIndex(), -1);
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 2);
}

TEST_F(EnemyMovementTest, RunsRoundItsWayPoints) {
    Ref<EnemyMovement> movement = MakeEnemy(Object("A", "[0, 0, 4]") + "," + Object("B", "[4, 0, 4]"));
    movement->SwitchablePointsMovement(true);
    movement->SwitchMovement(true);
    bool reachedB = false;
    for (int frame = 0; frame < 300 && !reachedB; ++frame) {
        Step();
        // With two points the index goes 0, 1, 0, so index 0 near B means B was reached and A is
        // next. The index alone proves nothing, as it is also 0 at the start, but there the enemy
        // is about 5.7 from B.
        reachedB = movement->CurrentMovePointIndex() == 0 &&
                   Vector3::Distance(movement->transform().position(), {4, 1, 4}) < 1.5f;
    }
    EXPECT_TRUE(reachedB) << "after A it heads for B and then back to A";
    EXPECT_NEAR(Flat(movement->_mainRigidbody->velocity()).magnitude(), 3, 1e-3);
}

TEST_F(EnemyMovementTest, APanicWithoutWayPointsStaysOnTheSpotWithOneWarning) {
    Ref<EnemyMovement> movement = MakeEnemy("");
    movement->SwitchMovement(true);
    // Cleared after the level is built and movement is on, so only warnings from the panic are
    // counted.
    log.Clear();
    movement->SwitchablePointsMovement(true);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "'Enemy'"), 1u) << "the warning names the enemy";
    // Read before the 30 frames, so any turn made while standing would show in the comparison
    // below.
    const Vector3 forward = movement->transform().forward();
    Step(30);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    const Vector3 position = movement->transform().position();
    EXPECT_NEAR(position.x, 0, 1e-4);
    EXPECT_NEAR(position.z, 0, 1e-4);
    EXPECT_EQ(movement->transform().forward(), forward);
    // Staying on the spot means a direction of zero length; dividing such a vector by its own
    // length would give NaN.
    EXPECT_FALSE(std::isnan(movement->_mainRigidbody->velocity().x));
}

// A turret at the origin whose head starts facing +z, the player at (10, 0, 0).
class StaticCharacterMovementTest : public testing::MovementFixture {
protected:
    Ref<StaticCharacterMovement> MakeTurret() {
        level = MakeLevel(PlayerEntry("[10, 0, 0]") + "," +
                          Object("Turret", "[0, 0, 0]", R"(
            {"type": "StaticCharacterMovement", "fields": {"_rotateTransform": "Turret/Head", "_rotationSpeed": 10,
                "_idleType": "Rotate", "_idleRotateComponent": "Turret/Head:IdleRotateComponent"}})",
                                 Object("Head", "[0, 1, 0]", R"({"type": "IdleRotateComponent", "fields": {
                "_minIdleRotateAngle": 30, "_maxIdleRotateAngle": 60, "_idleRotateSpeed": 45}})")));
        Ref<StaticCharacterMovement> turret = Find<StaticCharacterMovement>(level, "Turret");
        turret->Initialize();
        // Added after Initialize, so the list records only changes raised from here on.
        turret->OnFocusedChanged.Add([this](bool focused) { changes.push_back(focused); });
        return turret;
    }

    Ref<LevelBase> level;
    std::vector<bool> changes;
};

TEST_F(StaticCharacterMovementTest, ReportsFocusInTheStepsItsAimChangesByLessThanAHundredth) {
    Ref<StaticCharacterMovement> turret = MakeTurret();
    turret->SwitchMovement(true);
    Transform& head = *turret->_rotateTransform;
    int focusedSteps = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = head.forward();
        Step();
        const Vector3 change = before - head.forward();
        // The expected focus is worked out from the head itself. Turning 1 degree in a step moves
        // the forward vector by about 0.017, which is too much, while half a degree moves it by
        // about 0.009 and counts as settled.
        const bool settled = std::abs(change.x) < 0.01f && std::abs(change.y) < 0.01f && std::abs(change.z) < 0.01f;
        ASSERT_EQ(turret->IsFocused(), settled) << "frame " << frame;
        focusedSteps += settled;
    }
    EXPECT_GT(focusedSteps, 0);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "raised once, on the change";

    // The player jumps to the opposite side, so the head has to swing round again and the next
    // step's change is large.
    level->Player()->transform().SetPosition({-10, 0, 0});
    Step();
    EXPECT_FALSE(turret->IsFocused()) << "a larger change loses the focus";
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(StaticCharacterMovementTest, SwaysIdlyBetweenItsAnglesOnlyWhileInactive) {
    Ref<StaticCharacterMovement> turret = MakeTurret();
    Ref<IdleRotateComponent> sway = turret->_idleRotateComponent;
    Transform& head = *turret->_rotateTransform;
    // Starting at 45, inside the 30 to 60 range, keeps the starting pose from counting as an
    // extreme.
    head.SetLocalEulerAngles({0, 45, 0});
    EXPECT_TRUE(sway->enabled());
    float least = 360, most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        least = std::min(least, head.localEulerAngles().y);
        most = std::max(most, head.localEulerAngles().y);
    }
    EXPECT_NEAR(least, 30, 1.5f);
    EXPECT_NEAR(most, 60, 1.5f);

    turret->SwitchMovement(true);
    EXPECT_FALSE(sway->enabled());
    turret->SwitchMovement(false);
    EXPECT_TRUE(sway->enabled());
    EXPECT_FALSE(turret->IsFocused());
}

}  // namespace
}  // namespace game
