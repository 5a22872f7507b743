/*
 * Checks how a Rigidbody moves under fixed steps, forces, constraints and transform writes.
 * PhysicsTest makes each Step() one frame of one fixed step, so expected values can be computed by
 * hand from kDt and kG. Data flows both ways: a step writes simulated poses to the transforms, and
 * a write to a transform moves the body before the next step or query. Most tests turn gravity off
 * or freeze the body to isolate a single effect.
 */
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "support/AllocationCounter.h"

namespace test {
namespace {

using namespace engine;

// Must equal the fixed step and the frame length set by PhysicsTest, or the hand-computed values
// no longer hold.
constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;

// Notes the body's height at every FixedUpdate, which shows whether callbacks run before or after
// a physics step. The body must be assigned before the first frame, as it is used without a null
// check.
class FixedRecorder : public Behaviour {
    ENGINE_TYPE(FixedRecorder, Behaviour)

public:
    Rigidbody* body = nullptr;
    std::vector<float> heights;

protected:
    void FixedUpdate() override { heights.push_back(body->transform().position().y); }
};

using RigidbodyTest = PhysicsTest;

// Semi-implicit means that velocity is updated first and the position then moves with the new
// velocity. After one step the velocity is -0.1962 and the height 10 - 0.1962 * 0.02 = 9.996076;
// using the old velocity would have left it at 10.
TEST_F(RigidbodyTest, FallsOneSemiImplicitStepPerFixedStepAndWritesItsTransform) {
    Rigidbody& body = Body(Sphere("ball", {0, 10, 0}));
    Step();
    EXPECT_NEAR(body.velocity().y, -kG * kDt, 1e-5f);
    EXPECT_NEAR(body.transform().position().y, 10 - kG * kDt * kDt, 1e-5f);
    Step(9);
    EXPECT_NEAR(body.velocity().y, -kG * kDt * 10, 1e-4f);
}

TEST_F(RigidbodyTest, FixedUpdatesAndStepsInterleave) {
    Rigidbody& body = Body(Sphere("ball", {0, 10, 0}));
    auto* recorder = body.sceneObject().AddComponent<FixedRecorder>();
    recorder->body = &body;
    clock().SetFrameDelta(2 * kDt);  // two steps in one frame
    Step();
    ASSERT_EQ(recorder->heights.size(), 2u);
    // Exactly the starting height, because the first FixedUpdate comes before the first physics
    // step.
    EXPECT_FLOAT_EQ(recorder->heights[0], 10);
    EXPECT_LT(recorder->heights[1], 10);  // the first step ran between the two callbacks
}

TEST_F(RigidbodyTest, TimeScaleZeroRunsNoStepAndASmallScaleRunsThemRarely) {
    Rigidbody& body = Body(Sphere("ball", {0, 10, 0}));
    Time::SetTimeScale(0);
    Step(50);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10);
    EXPECT_FLOAT_EQ(body.velocity().y, 0);

    // Each frame now adds 0.02 * 0.05 = 0.001 s of game time. After 19 frames that is 0.019 s,
    // still short of a step, and the 20th frame completes it.
    Time::SetTimeScale(0.05f);  // one fixed step per 20 frames of 0.02 s
    Step(19);
    EXPECT_FLOAT_EQ(body.velocity().y, 0);
    Step();
    EXPECT_NEAR(body.velocity().y, -kG * kDt, 1e-5f);
}

TEST_F(RigidbodyTest, ResetDropsEveryBodyAndKeepsTheStepHook) {
    Body(Sphere("ball", {0, 10, 0}));
    Engine().Reset();
    // The ray passes through the place where the ball was, so a collider left over from before the
    // reset would be hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 20, 0), Vector3::down()));
    ASSERT_TRUE(static_cast<bool>(Engine().hooks().physicsStep));
    // One frame is again one fixed step with this clock, so the single Step() below must be enough
    // to start the new ball falling.
    Engine().SetClock(std::make_unique<SimulatedClock>(0.02));
    Rigidbody& body = Body(Sphere("again", {0, 10, 0}));
    Step();
    EXPECT_LT(body.velocity().y, 0);
}

TEST_F(RigidbodyTest, RefusesAMassThatIsNotPositive) {
    ExpectErrors();
    Rigidbody& body = Body(Sphere("ball", {}));
    body.SetMass(3);
    // NaN is listed because it is neither above nor below zero: a check for mass <= 0 would let it
    // through.
    for (float bad : {0.0f, -2.0f, std::nanf("")}) {
        // Cleared on each pass, so that the count of 1 belongs to this value alone. The earlier
        // mass of 3 must survive every refusal.
        log.Clear();
        body.SetMass(bad);
        EXPECT_FLOAT_EQ(body.mass(), 3);
        EXPECT_EQ(log.Count(LogType::Error, "ball"), 1u);
    }
}

struct ForceCase {
    ForceMode mode;
    float expectedDeltaV;  // for a push of 10 on a mass of 2 over one 0.02 s step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Gravity is off, so the push is the only thing that changes the velocity. The position check
// shows that the new velocity already applies within the same step.
TEST_P(ForceModeTest, ChangesTheVelocityAsTheModeSays) {
    Rigidbody& body = Body(Sphere("ball", {}), false);
    body.SetMass(2);
    body.AddForce(Vector3(10, 0, 0), GetParam().mode);
    Step();
    EXPECT_NEAR(body.velocity().x, GetParam().expectedDeltaV, 1e-4f);
    EXPECT_NEAR(body.transform().position().x, GetParam().expectedDeltaV * kDt, 1e-5f);
    Step();  // forces last one step; impulses happen once
    EXPECT_NEAR(body.velocity().x, GetParam().expectedDeltaV, 1e-4f);
}

// With a push of 10, a mass of 2 and a step of 0.02 s: Force gives 10 * 0.02 / 2 = 0.1,
// Acceleration ignores the mass and gives 0.2, Impulse ignores the time and gives 5, and
// VelocityChange ignores both and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10 * kDt / 2},
                                           ForceCase{ForceMode::Acceleration, 10 * kDt},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10}));

TEST_F(RigidbodyTest, TorqueVelocityChangeAndRelativeForce) {
    Rigidbody& body = Body(Sphere("ball", {}), false);
    // A generous speed limit and no angular drag leave the requested spin of 3 unchanged by the
    // step.
    body.SetMaxAngularVelocity(100);
    body.SetAngularDrag(0);
    body.AddTorque(Vector3(0, 3, 0), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(body.angularVelocity().y, 3, 1e-3f);

    Rigidbody& turned = Body(Sphere("turned", {5, 0, 0}), false);
    turned.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    turned.AddRelativeForce(Vector3(0, 0, 4), ForceMode::VelocityChange);  // local forward is world right
    Step();
    EXPECT_NEAR(turned.velocity().x, 4, 1e-4f);
    EXPECT_NEAR(turned.velocity().z, 0, 1e-4f);
}

// The strength falls off linearly with distance from the centre. The near ball, 2 away with a
// radius of 4, gets 10 * (1 - 2 / 4) = 5 along +X; the far one, 5 away, gets nothing.
TEST_F(RigidbodyTest, ExplosionForceFadesWithDistanceAndStopsAtTheRadius) {
    Rigidbody& near = Body(Sphere("near", {2, 0, 0}), false);
    Rigidbody& far = Body(Sphere("far", {0, 0, 5}), false);
    near.AddExplosionForce(10, Vector3::zero(), 4, 0, ForceMode::VelocityChange);
    far.AddExplosionForce(10, Vector3::zero(), 4, 0, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(near.velocity().x, 10 * (1 - 2.0f / 4), 1e-3f);
    EXPECT_NEAR(near.velocity().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(far.velocity().magnitude(), 0);
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    Rigidbody& body = Body(Sphere("ball", {0, 10, 0}));
    // Freezing Y must cancel both gravity and the upward velocity of 5 set below, while X still
    // moves 1 * 0.2 = 0.2 in ten steps.
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body.SetVelocity(Vector3(1, 5, 0));
    Step(10);
    EXPECT_NEAR(body.transform().position().y, 10, 1e-5f);
    EXPECT_NEAR(body.transform().position().x, 10 * kDt, 1e-4f);
}

TEST_F(RigidbodyTest, TransformWritesMoveBodiesAtOnceAndKeepTheirVelocity) {
    Rigidbody& body = Body(Sphere("ball", {0, 0, 0}), false);
    body.SetVelocity(Vector3(1, 0, 0));
    Step();
    body.transform().SetPosition(Vector3(0, 50, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 60, 0), Vector3::down(), hit));  // seen before any step
    // The ball's top is now at 50.5, so the ray from 60 travels 9.5.
    EXPECT_NEAR(hit.distance(), 9.5f, 1e-3f);
    Step();
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
    // The write put x back to 0 and the kept velocity of 1 then adds one step of 0.02. A lost
    // velocity would leave x at 0.
    EXPECT_NEAR(body.transform().position().x, kDt, 1e-5f);
    EXPECT_NEAR(body.transform().position().y, 50, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformsAndMovePositionWritesBack) {
    Rigidbody& body = Body(Box("platform", {0, 0, 0}));
    body.SetIsKinematic(true);
    Step(5);
    EXPECT_FLOAT_EQ(body.transform().position().y, 0);  // no gravity for kinematic bodies
    body.transform().SetPosition(Vector3(3, 0, 0));
    EXPECT_TRUE(Physics::Raycast(Vector3(3, 5, 0), Vector3::down()));
    // Unlike the direct write above, this move is carried out by the next step, which also writes
    // the result to the transform.
    body.MovePosition(Vector3(4, 0, 0));
    Step();
    EXPECT_NEAR(body.transform().position().x, 4, 1e-5f);
    // The body goes from x = 3 to 4 within one step, so its speed is 1 / 0.02 = 50.
    EXPECT_NEAR(body.velocity().x, 1 / kDt, 1e-2f);  // the move's own speed, for what it pushes
}

TEST_F(RigidbodyTest, AWriteToAnAncestorMovesTheBodiesBelowIt) {
    SceneObject& rig = Object("rig", {0, 0, 0});
    SceneObject& part = Object("part", {0, 1, 0}, &rig.transform());
    part.AddComponent<SphereCollider>();
    auto* body = part.AddComponent<Rigidbody>();
    // A fully frozen body cannot fall, so any change of its position must come from the rig.
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    Step();
    // Only the ancestor is written. The part keeps its local offset of (0, 1, 0), so its body must
    // end up at (10, 1, 0) and not be put back to its old pose by the step.
    rig.transform().SetPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_NEAR(part.transform().position().x, 10, 1e-5f);
    EXPECT_NEAR(part.transform().position().y, 1, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 5, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), body);
}

TEST_F(RigidbodyTest, BodiesRestWithoutSleepingUnlessAsked) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& body = Body(Box("crate", {0, 0.5f, 0}));
    // Six seconds of rest, and the crate must still be awake: sleep comes only from the explicit
    // call below.
    Step(300);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // The impulse wakes the body at once; no step runs before the check.
    body.AddForce(Vector3::up(), ForceMode::Impulse);
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(RigidbodyTest, DynamicBodiesWriteBackParentFirst) {
    // A falling parent body with a child body: the child keeps its own simulated pose, not the parent's motion.
    SceneObject& parent = Object("parent", {0, 10, 0});
    parent.AddComponent<SphereCollider>();
    auto* parentBody = parent.AddComponent<Rigidbody>();
    SceneObject& child = Object("child", {3, 10, 0}, &parent.transform());
    child.AddComponent<SphereCollider>();
    auto* childBody = child.AddComponent<Rigidbody>();
    childBody->SetUseGravity(false);
    // In ten steps the parent falls about 0.22. If the child's pose were written before the
    // parent's, the parent's move would then drag the child down by that step's fall.
    Step(10);
    EXPECT_LT(parentBody->transform().position().y, 9.9f);
    EXPECT_NEAR(child.transform().position().y, 10, 1e-4f);
}

// A ball created deep inside a static block is pushed out no faster than its maxDepenetrationVelocity allows.
TEST_F(RigidbodyTest, MaxDepenetrationVelocityCapsHowFastOverlapsSeparate) {
    struct Case {
        float limit;  // < 0: the default
        // The upper bound is the limit times 0.2 s plus 5 percent: 0.2 becomes 0.21 and 0.1
        // becomes 0.105. The lower bound is half the ideal distance, which proves that the ball is
        // being pushed out at all.
        float lowest, highest;  // metres the ball may have moved in 10 steps (0.2 s)
    };
    for (const Case c : {Case{1, 0.1f, 0.21f}, Case{0.5f, 0.05f, 0.105f}, Case{-1, 1, 100}}) {
        SCOPED_TRACE(c.limit);
        auto& block = Box("block", {0, 0, 0}, {6, 6, 6});
        // The block's top is at y = 3, so the ball's centre starts 1 below it and needs 1.5 to
        // come free. Neither explicit limit allows that in ten steps, so the cap applies
        // throughout.
        auto& ball = Sphere("ball", {0, 2, 0}, 0.5f);
        Rigidbody& body = Body(ball, false);
        if (c.limit >= 0) body.SetMaxDepenetrationVelocity(c.limit);
        Step(10);
        // The full distance is used, so the test does not assume which way the ball is pushed.
        float moved = Vector3::Distance(ball.transform().position(), Vector3(0, 2, 0));
        EXPECT_GE(moved, c.lowest);
        EXPECT_LE(moved, c.highest);
        // Both objects must go before the next pass builds a new pair in the same place, or the
        // old block would push the new ball as well.
        Destroy(block.sceneObject());
        Destroy(ball.sceneObject());
        Step();
    }
}

// Bodies falling and resting with nobody listening: a step of the steady world allocates nothing.
TEST_F(RigidbodyTest, ASteadyStepAllocatesNothing) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    // A grid of 10 by 5 with 1.5 between centres, so balls of radius 0.5 touch the ground but not
    // each other.
    for (int i = 0; i < 50; ++i) Body(Sphere("resting", {(i % 10) * 1.5f, 0.5f, (i / 10) * 1.5f}));
    // High enough to stay in the air: the 70 steps make 1.4 s, a fall of less than 10 units, so no
    // new contact appears while counting.
    for (int i = 0; i < 10; ++i) Body(Sphere("falling", {i * 1.5f, 500, 20}));
    Physics& physics = Engine::Instance().physics();
    // Warm-up steps, so that allocations made while contacts first form are over before the
    // counter exists. Step is called on the physics object directly, which keeps the rest of the
    // frame out of the count.
    for (int i = 0; i < 20; ++i) physics.Step(kDt);
    AllocationCounter counter;
    for (int i = 0; i < 50; ++i) physics.Step(kDt);
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
}  // namespace test
