/*
 * Drives the engine's contact and trigger callbacks through real physics steps and checks who
 * hears what, in which order and how often. The tests build colliders with the fixture's helpers,
 * attach recorders that log strings such as "CollisionEnter:ground", advance with Step, then
 * compare the log. Setup has to come before the Step that is to see it, and a log is cleared
 * between phases so that counts cover one phase alone. The later tests turn to layers and to
 * compound bodies whose colliders change at run time, which they check with raycasts and resting
 * heights.
 */
#include <algorithm>

#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace test {
namespace {

using namespace engine;

using PhysicsEventTest = PhysicsTest;

// The ground's top is at y = 0 and the ball's lowest point at 0.1. At 5 m/s a 0.02 s step covers
// 0.1 m, so three steps are enough to make contact. Gravity is off, which keeps the approach speed
// at exactly 5.
TEST_F(PhysicsEventTest, ABallLandingOnTheGroundEntersStaysAndExits) {
    auto& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = Sphere("ball", {0, 0.6f, 0}, 0.5f);
    Rigidbody& body = Body(ball, false);
    body.SetVelocity(Vector3(0, -5, 0));
    auto& onGround = Recorder(ground);
    auto& onBall = Recorder(ball);
    Step(3);
    ASSERT_GE(onBall.events.size(), 1u);
    EXPECT_EQ(onBall.events[0], "CollisionEnter:ground");
    EXPECT_EQ(onGround.events[0], "CollisionEnter:ball");
    EXPECT_EQ(onBall.Count("CollisionEnter:ground"), 1);

    // Relative velocity is taken before the step resolved the contact: the ball still falls at 5 m/s.
    const Collision& hit = onBall.collisions[0];
    // The value is the other side's velocity minus the receiver's: 0 - (-5) = 5 for the ball, and
    // -5 - 0 = -5 in the ground's copy below. The normal changes sign between the two copies as
    // well.
    EXPECT_NEAR(hit.relativeVelocity().y, 5, 1e-3f);
    EXPECT_EQ(hit.collider(), &ground);
    // The ground has a collider but no Rigidbody, so the ball gets a collider and a null body.
    // Listeners have to expect that for static geometry.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal().y, 1, 1e-3f);  // towards the receiver
    EXPECT_NEAR(hit.GetContact(0).point().y, 0, 0.05f);
    EXPECT_GT(hit.impulse().y, 0);
    const Collision& seenByGround = onGround.collisions[0];
    EXPECT_NEAR(seenByGround.relativeVelocity().y, -5, 1e-3f);
    EXPECT_EQ(seenByGround.rigidbody(), &body);
    EXPECT_LT(seenByGround.GetContact(0).normal().y, -0.99f);
    EXPECT_THROW(hit.GetContact(99), std::out_of_range);

    onBall.Clear();
    Step(5);
    // One stay per step for the pair, and no second enter while the touch lasts.
    EXPECT_EQ(onBall.Count("CollisionStay:ground"), 5);

    onBall.Clear();
    // A teleport ends the touch without any separating motion. The next step reports the exit
    // alone, with no stay beside it, and the step after that is silent for this pair.
    ball.transform().SetPosition(Vector3(0, 5, 0));
    Step();
    EXPECT_EQ(onBall.events, (std::vector<std::string>{"CollisionExit:ground"}));
    Step();
    EXPECT_TRUE(std::find(onBall.events.begin(), onBall.events.end(), "CollisionStay:ground") == onBall.events.end());
}

// Listens for the first touch only, as most of the game's behaviours do.
class EnterOnly : public Behaviour {
    ENGINE_TYPE(EnterOnly, Behaviour)

public:
    int enters = 0;
    int triggerEnters = 0;

protected:
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnTriggerEnter(Collider&) override { ++triggerEnters; }
};

// A subclass inherits what its base listens for.
class EnterOnlyChild : public EnterOnly {
    ENGINE_TYPE(EnterOnlyChild, EnterOnly)
};

TEST_F(PhysicsEventTest, TypesRecordWhichContactCallbacksTheyOverride) {
    // Masking out the update flags leaves the contact flags, and the base type must have none of
    // them. Otherwise each subclass would count as a contact listener whether it overrides
    // anything or not.
    EXPECT_EQ(Behaviour::StaticType().callbacks & ~(kCallsUpdate | kCallsLateUpdate | kCallsFixedUpdate), 0u);
    EXPECT_EQ(EnterOnly::StaticType().callbacks, kCallsCollisionEnter | kCallsTriggerEnter);
    EXPECT_EQ(EnterOnlyChild::StaticType().callbacks, kCallsCollisionEnter | kCallsTriggerEnter);
    const uint32_t all = kCallsCollisionEnter | kCallsCollisionStay | kCallsCollisionExit | kCallsTriggerEnter |
                         kCallsTriggerStay | kCallsTriggerExit;
    // The mask lets the recorder carry other callback flags without failing the test; what matters
    // is that all six contact bits are set.
    EXPECT_EQ(PhysicsEventRecorder::StaticType().callbacks & all, all);
}

TEST_F(PhysicsEventTest, AListenerGetsOnlyTheCallbacksItOverridesNextToOneThatGetsAll) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = Sphere("ball", {0, 0.6f, 0}, 0.5f);
    Body(ball, false).SetVelocity(Vector3(0, -5, 0));
    // This volume spans y from -0.5 to 1.5, so the ball starts inside it and gets trigger events
    // while it is also colliding with the ground.
    Box("volume", {0, 0.5f, 0}, {2, 2, 2}).SetIsTrigger(true);
    // Both listeners sit on the same object, so the recorder's full set of flags must not leak
    // into its neighbour. EnterOnlyChild overrides nothing itself, which also proves that
    // inherited overrides are really called.
    auto* enterOnly = ball.sceneObject().AddComponent<EnterOnlyChild>();
    auto& all = Recorder(ball);
    Step(5);
    EXPECT_EQ(enterOnly->enters, 1);
    EXPECT_EQ(enterOnly->triggerEnters, 1);
    EXPECT_EQ(all.Count("CollisionEnter:ground"), 1);
    // The enter takes one of the five steps and the approach may take another, so at least three
    // stays remain.
    EXPECT_GE(all.Count("CollisionStay:ground"), 3);
    EXPECT_GE(all.Count("TriggerStay:volume"), 3);
    ASSERT_FALSE(all.collisions.empty());
    EXPECT_GE(all.collisions.back().contactCount(), 1);
}

// One row of the trigger matrix. moverKinematic has no effect when moverHasBody is false, because
// the mover is then a plain static collider.
struct TriggerCase {
    const char* name;
    bool moverHasBody;
    bool moverKinematic;
    bool volumeHasBody;  // a kinematic body carries the volume
    bool reports;
};

class TriggerKindsTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerKindsTest, EnterStayExitForEachKindOfBody) {
    const TriggerCase& c = GetParam();
    auto& volume = Box("volume", {0, 0, 0}, {2, 2, 2});
    volume.SetIsTrigger(true);
    if (c.volumeHasBody) Body(volume).SetIsKinematic(true);
    auto& mover = Sphere("mover", {0, 0, -5}, 0.25f);
    if (c.moverHasBody) {
        Rigidbody& b = Body(mover, false);
        b.SetIsKinematic(c.moverKinematic);
    }
    auto& onVolume = Recorder(volume);
    auto& onMover = Recorder(mover);
    Step(2);
    EXPECT_TRUE(onVolume.events.empty());
    // Three steps inside give one enter and two stays. Of the two steps after the move to z = 5,
    // the first gives the exit and the second nothing, which makes the four events expected below.
    mover.transform().SetPosition(Vector3::zero());
    Step(3);
    mover.transform().SetPosition(Vector3(0, 0, 5));
    Step(2);
    if (c.reports) {
        std::vector<std::string> expected{"TriggerEnter:mover", "TriggerStay:mover", "TriggerStay:mover",
                                          "TriggerExit:mover"};
        EXPECT_EQ(onVolume.events, expected);
        EXPECT_EQ(onMover.Count("TriggerEnter:volume"), 1);
        EXPECT_EQ(onMover.Count("TriggerExit:volume"), 1);
    } else {
        EXPECT_TRUE(onVolume.events.empty());
        EXPECT_TRUE(onMover.events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerKindsTest,
                         ::testing::Values(TriggerCase{"dynamic into static", true, false, false, true},
                                           TriggerCase{"kinematic into static", true, true, false, true},
                                           TriggerCase{"kinematic into kinematic", true, true, true, true},
                                           TriggerCase{"static into kinematic", false, false, true, true},
                                           TriggerCase{"static into static", false, false, false, false}),
                         [](const auto& param) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameterized test names, so "dynamic into static" becomes
                             // "dynamic_into_static". The names must also stay unique within the
                             // suite.
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(PhysicsEventTest, KinematicBodiesGetNoCollisionEventsAgainstStaticOrKinematic) {
    auto& wall = Box("wall", {0, 0, 0});
    auto& a = Box("a", {0.5f, 0, 0});
    Body(a).SetIsKinematic(true);
    auto& b = Box("b", {0, 0.5f, 0});
    Body(b).SetIsKinematic(true);
    auto& onWall = Recorder(wall);
    // This recorder covers two pairings at once: a against the static wall, and a against the
    // kinematic b.
    auto& onA = Recorder(a);
    Step(3);
    EXPECT_TRUE(onWall.events.empty());
    EXPECT_TRUE(onA.events.empty());
}

TEST_F(PhysicsEventTest, EventsReachTheBodysObjectAndComeInPairOrder) {
    auto& volume = Box("volume", {0, 0, 0}, {4, 4, 4});
    volume.SetIsTrigger(true);
    auto& onVolume = Recorder(volume);
    SceneObject& rig = Object("rig", {0, 0, 0});
    Rigidbody* body = rig.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // The recorder sits on the object with the body, while the colliders sit on its children. Each
    // part forms its own pair with the volume, hence three equal entries rather than one merged
    // event.
    auto& onRig = *rig.AddComponent<PhysicsEventRecorder>();
    // Three parts of one body, made in a scrambled order of positions.
    for (const char* name : {"partC", "partA", "partB"})
        Object(name, {0, 0, 0}, &rig.transform()).AddComponent<SphereCollider>()->SetRadius(0.2f);
    Step();
    EXPECT_EQ(onRig.events,
              (std::vector<std::string>{"TriggerEnter:volume", "TriggerEnter:volume", "TriggerEnter:volume"}));
    // Ordered by the pair's instance ids: the parts in creation order.
    EXPECT_EQ(onVolume.events,
              (std::vector<std::string>{"TriggerEnter:partC", "TriggerEnter:partA", "TriggerEnter:partB"}));
}

TEST_F(PhysicsEventTest, DisablingAColliderInACallbackStopsTheRestOfThatDelivery) {
    auto& volume = Box("volume", {0, 0, 0}, {2, 2, 2});
    volume.SetIsTrigger(true);
    auto& mover = Sphere("mover", {0, 0, 0}, 0.25f);
    Body(mover, false);
    auto& first = Recorder(volume);
    auto& second = Recorder(volume);
    auto& onMover = Recorder(mover);
    // The first recorder switches the volume off while the enter is still being handed out.
    // Neither the second recorder on the same object nor the mover on the other side may hear of
    // it afterwards.
    first.onEvent = [&](const std::string&) { volume.SetEnabled(false); };
    Step();
    EXPECT_EQ(first.events.size(), 1u);
    EXPECT_TRUE(second.events.empty());
    EXPECT_TRUE(onMover.events.empty());
}

TEST_F(PhysicsEventTest, DisablingAColliderInsideAVolumeReportsNoExitAndEnablingEntersAgain) {
    auto& volume = Box("volume", {0, 0, 0}, {2, 2, 2});
    volume.SetIsTrigger(true);
    auto& mover = Sphere("mover", {0, 0, 0}, 0.25f);
    Body(mover, false);
    auto& onVolume = Recorder(volume);
    Step(2);
    onVolume.Clear();
    // Switching the collider off drops the pair silently, so code that counts objects inside a
    // volume can't rely on an exit here. Since the pair is forgotten, enabling the collider again
    // gives a new enter and not a stay.
    mover.SetEnabled(false);
    Step(2);
    EXPECT_TRUE(onVolume.events.empty());
    mover.SetEnabled(true);
    Step();
    EXPECT_EQ(onVolume.events, (std::vector<std::string>{"TriggerEnter:mover"}));
    Destroy(mover.sceneObject());
    Step();  // the destroy happens at the end of this frame, after its step
    // Drops whatever the step before the destroy still reported, so the check below covers the
    // time after it.
    onVolume.Clear();
    Step(2);
    EXPECT_TRUE(onVolume.events.empty());
}

// With frames of two steps, an object destroyed by a callback of the first step hears nothing in the second.
TEST_F(PhysicsEventTest, NoCallbackReachesAnObjectAfterItsDestroyInAFrameOfTwoSteps) {
    struct Case {
        const char* name;
        bool trigger;
        bool destroyParent;
    };
    // At 0.02 s per step, a frame of 0.04 s runs two steps. The destroy requested in the first is
    // still pending when the second runs, which is the gap this test covers.
    clock().SetFrameDelta(0.04);
    float x = 0;
    for (const Case c : {Case{"contact", false, false}, Case{"trigger", true, false}, Case{"parent", false, true}}) {
        SCOPED_TRACE(c.name);
        // The grounds of earlier cases stay in the scene. They are 10 m wide and 20 m apart, so a
        // ball can't touch a neighbour's.
        x += 20;
        auto& ground = Box("ground", {x, -0.5f, 0}, {10, 1, 10});
        ground.SetIsTrigger(c.trigger);
        SceneObject& holder = Object("holder");
        auto& ball = Sphere("ball", {x, c.trigger ? 0 : 0.5f, 0});
        ball.transform().SetParent(&holder.transform());
        Body(ball, false);
        int heard = 0;
        Recorder(ball).onEvent = [&](const std::string&) {
            ++heard;
            // Destroying the holder has to silence the ball too, although the ball itself was
            // never passed to Destroy.
            Destroy(c.destroyParent ? holder : ball.sceneObject());
        };
        Ref<SceneObject> handle(&ball.sceneObject());
        Step();
        EXPECT_FALSE(handle);
        EXPECT_EQ(heard, 1);
    }
}

// A body put to sleep inside a volume keeps staying there: no exit while it sleeps, and one when it leaves.
TEST_F(PhysicsEventTest, ASleepingBodyInATriggerStaysInIt) {
    auto& volume = Box("volume", {0, 0, 0}, {2, 2, 2});
    volume.SetIsTrigger(true);
    auto& ball = Sphere("ball", {0, 0, 0}, 0.25f);
    Rigidbody& body = Body(ball, false);
    auto& onVolume = Recorder(volume);
    auto& onBall = Recorder(ball);
    Step();
    EXPECT_EQ(onVolume.events, (std::vector<std::string>{"TriggerEnter:ball"}));
    body.Sleep();
    onVolume.Clear();
    onBall.Clear();
    Step(5);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(onVolume.Count("TriggerStay:ball"), 5);
    EXPECT_EQ(onBall.Count("TriggerStay:volume"), 5);
    // The total equals the stay count, so no exit or repeated enter slipped in while the body
    // slept.
    EXPECT_EQ(onVolume.events.size(), 5u);
    body.WakeUp();
    // At 50 m/s the ball moves 1 m per step. It has to travel 1.25 m (half the volume plus its
    // radius) to get out, so it is clear after two of the three steps.
    body.SetVelocity(Vector3(0, 0, 50));
    onVolume.Clear();
    Step(3);
    EXPECT_EQ(onVolume.Count("TriggerExit:ball"), 1);
}

TEST_F(PhysicsEventTest, TheLayerMatrixDecidesWhatCollides) {
    // Only the pair 8 and 9 is switched off. The floor on layer 10 still stops the ball on layer
    // 9, which shows that the ball can collide at all.
    Layers::SetCollides(8, 9, false);
    auto& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.sceneObject().SetLayer(8);
    auto& ball = Sphere("ball", {0, 0.5f, 0});
    ball.sceneObject().SetLayer(9);
    Rigidbody& body = Body(ball);
    auto& onBall = Recorder(ball);
    // Thirty steps are 0.6 s of free fall, about 1.8 m, which takes the ball from 0.5 to roughly
    // -1.3.
    Step(30);
    EXPECT_LT(body.transform().position().y, -1);  // fell through
    EXPECT_TRUE(onBall.events.empty());

    auto& floor = Box("floor", {0, -10.5f, 0}, {10, 1, 10});
    floor.sceneObject().SetLayer(10);
    Step(120);
    EXPECT_NEAR(body.transform().position().y, -9.5f, 0.05f);
    EXPECT_EQ(onBall.Count("CollisionEnter:floor"), 1);
    Layers::ResetNames();
}

TEST_F(PhysicsEventTest, CompoundsFollowBodiesAndCollidersChangingAtRunTime) {
    SceneObject& rig = Object("rig", {0, 0, 0});
    SceneObject& part = Object("part", {0, 0, 2}, &rig.transform());
    auto* collider = part.AddComponent<BoxCollider>();
    RaycastHit hit;
    // No Step comes before this query or the ones up to the destroy: raycasts must see new
    // components, moves and new parents at once.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 2), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), nullptr);  // static for now

    Rigidbody* body = rig.AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 2), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(collider->attachedRigidbody(), body);
    rig.transform().SetPosition(Vector3(10, 0, 0));
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 5, 2), Vector3::down()));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 2), Vector3::down()));

    // Re-parented under another body, the collider joins that one.
    SceneObject& other = Object("other", {20, 0, 0});
    Rigidbody* otherBody = other.AddComponent<Rigidbody>();
    otherBody->SetIsKinematic(true);
    // Passing false keeps the local pose, so the part lands at (20, 0, 2), under the next ray.
    part.transform().SetParent(&other.transform(), false);
    ASSERT_TRUE(Physics::Raycast(Vector3(20, 5, 2), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), otherBody);

    // A destroyed body leaves its colliders static.
    Destroy(*otherBody);
    // Destroy takes effect at the end of a frame, so the body is still there until this step has
    // run.
    Step();
    ASSERT_TRUE(Physics::Raycast(Vector3(20, 5, 2), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), nullptr);

    collider->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(20, 5, 2), Vector3::down()));
    // The collider counts only when it is enabled and its object is active. Enabling it on an
    // inactive object must not bring it back; activating the object then does.
    part.SetActive(false);
    collider->SetEnabled(true);
    EXPECT_FALSE(Physics::Raycast(Vector3(20, 5, 2), Vector3::down()));
    part.SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(20, 5, 2), Vector3::down()));
}

// A body of one sphere at its origin uses the sphere as its shape; a second collider added while it falls makes it a
// compound without losing its motion.
TEST_F(PhysicsEventTest, ABodyGainingASecondColliderInFlightBecomesACompound) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ball = Sphere("ball", {0, 6, 0});
    Rigidbody& body = Body(ball);
    // Without this the ball could tip over the foot, and the resting height at the end would mean
    // nothing.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    Step(10);
    float speed = body.velocity().y;
    ASSERT_LT(speed, -1);
    auto* foot = Object("foot", ball.transform().position() + Vector3(0, -1, 0), &ball.transform())
                     .AddComponent<BoxCollider>();
    Step();
    // One more step of gravity adds about 0.2 m/s to the speed from before. A body rebuilt from
    // rest would show only that 0.2.
    EXPECT_NEAR(body.velocity().y, speed - 9.81f * 0.02f, 0.05f);
    RaycastHit hit;
    // The ball is near y = 5.74 by now, so the ray starts at about 0.74, above the ground, and
    // meets the foot before the sphere.
    ASSERT_TRUE(Physics::Raycast(ball.transform().position() + Vector3(0, -5, 0), Vector3::up(), hit));
    EXPECT_EQ(hit.collider(), foot);
    EXPECT_EQ(hit.rigidbody(), &body);
    Step(150);
    // It rests on the foot (1 m below the ball's centre, half a metre deep).
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsEventTest, ACompoundBodyFallsOnItsLowestPartAndKeepsItsLayout) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& rig = Object("rig", {0, 3, 0});
    Object("left", {-1, 3, 0}, &rig.transform()).AddComponent<BoxCollider>();
    Object("right", {1, 2, 0}, &rig.transform()).AddComponent<BoxCollider>();
    Rigidbody* body = rig.AddComponent<Rigidbody>();
    // Only the right part touches down, 1 m off the centre, so a body free to rotate would topple.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    Step(150);
    // The right part (1 m lower) rests on the ground: its centre at 0.5, the rig 1 m above.
    EXPECT_NEAR(rig.transform().Find("right")->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(rig.transform().position().y, 1.5f, 0.03f);
    // Two equal boxes at x = -1 and x = 1 balance at 0, so both parts must count towards the mass
    // centre.
    EXPECT_NEAR(body->worldCenterOfMass().x, 0, 1e-3f);
}

}  // namespace
}  // namespace test
