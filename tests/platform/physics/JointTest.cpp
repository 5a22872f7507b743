#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Objects.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace test {
namespace {

using namespace engine;

using JointTest = PhysicsTest;

TEST_F(JointTest, AFixedJointHoldsABodyAgainstGravityUntilItBreaks) {
    auto& ball = Sphere("ball", {0, 5, 0});
    Rigidbody& body = Body(ball);
    auto* joint = ball.sceneObject().AddComponent<FixedJoint>();
    Step(50);
    EXPECT_TRUE(joint->isBuilt());
    EXPECT_NEAR(body.transform().position().y, 5, 0.01f);

    // The weight (9.81 N) is more than the joint can take now: it breaks and is destroyed.
    joint->SetBreakForce(5);
    Ref<FixedJoint> handle(joint);
    Step(3);
    EXPECT_FALSE(handle);
    Step(10);
    EXPECT_LT(body.transform().position().y, 4.9f);
}

TEST_F(JointTest, DestroyingTheJointComponentFreesTheBody) {
    auto& ball = Sphere("ball", {0, 5, 0});
    Rigidbody& body = Body(ball);
    auto* joint = ball.sceneObject().AddComponent<FixedJoint>();
    Step(5);
    Destroy(*joint);
    Step(20);
    EXPECT_LT(body.transform().position().y, 4.5f);
}

TEST_F(JointTest, AHingeKeepsAPendulumAtItsLengthAndConnectedBodiesCanChange) {
    auto& pivot = Sphere("pivot", {0, 10, 0}, 0.1f);
    Rigidbody& pivotBody = Body(pivot);
    pivotBody.SetIsKinematic(true);
    auto& bob = Sphere("bob", {2, 10, 0}, 0.2f);
    Rigidbody& bobBody = Body(bob);
    auto* hinge = bob.sceneObject().AddComponent<HingeJoint>();
    hinge->SetAxis(Vector3::forward());
    hinge->SetAnchor(Vector3(-2, 0, 0));  // at the pivot
    hinge->SetConnectedBody(&pivotBody);
    for (int i = 0; i < 50; ++i) {
        Step();
        EXPECT_NEAR(Vector3::Distance(bobBody.transform().position(), pivot.transform().position()), 2, 0.02f);
    }
    EXPECT_LT(bobBody.transform().position().y, 9.5f);        // it swings down
    EXPECT_NEAR(bobBody.transform().position().z, 0, 1e-3f);  // in the hinge's plane
    EXPECT_GT(std::fabs(hinge->angle()), 10);

    // Moving the anchor to another body at run time.
    auto& hook = Sphere("hook", {2, 12, 0}, 0.1f);
    Rigidbody& hookBody = Body(hook);
    hookBody.SetIsKinematic(true);
    hinge->SetConnectedBody(&hookBody);
    Step();
    Vector3 held = bob.transform().TransformPoint(Vector3(-2, 0, 0));  // the anchor, now tied to the hook
    Step(40);
    EXPECT_NEAR(Vector3::Distance(bob.transform().TransformPoint(Vector3(-2, 0, 0)), held), 0, 0.03f);
}

// A level 2 m bar hinged to the world about Z at its left end.
HingeJoint& Lever(Rigidbody*& body, float mass, bool gravity) {
    Ref<SceneObject> bar = SceneObject::Create("bar");
    bar->transform().SetPosition(Vector3(1, 10, 0));
    bar->AddComponent<BoxCollider>()->SetSize(Vector3(2, 0.2f, 0.2f));
    body = bar->AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(gravity);
    auto* hinge = bar->AddComponent<HingeJoint>();
    hinge->SetAxis(Vector3::forward());
    hinge->SetAnchor(Vector3(-1, 0, 0));
    return *hinge;
}

TEST_F(JointTest, AHingeSpringPullsTheBodyToItsTargetAngle) {
    ExpectErrors();
    for (float target : {45.0f, -30.0f, 120.0f}) {
        SCOPED_TRACE(target);
        Rigidbody* body = nullptr;
        HingeJoint& hinge = Lever(body, 1, false);
        hinge.SetUseSpring(true);
        hinge.SetSpring({20, 6, target});
        Step(5);
        EXPECT_NEAR(hinge.angle(), 0, 15);  // on its way, not there at once
        Step(200);
        EXPECT_NEAR(hinge.angle(), target, 1);
        EXPECT_NEAR(body->angularVelocity().magnitude(), 0, 0.05f);
        Destroy(body->sceneObject());
        Step();
    }

    // Very stiff, no damper, long bar of little inertia: the implicit spring settles instead of blowing up.
    Rigidbody* body = nullptr;
    HingeJoint& stiff = Lever(body, 0.1f, false);
    stiff.SetUseSpring(true);
    stiff.SetSpring({1e6f, 0, 10});
    Step(100);
    EXPECT_NEAR(stiff.angle(), 10, 1);
    EXPECT_TRUE(std::isfinite(body->transform().position().x));

    // Bad coefficients are errors and taken as none.
    stiff.SetSpring({-5, std::nanf(""), std::numeric_limits<float>::infinity()});
    EXPECT_EQ(log.Count(LogType::Error, "bar"), 3u);
    EXPECT_EQ(stiff.spring().spring, 0);
    EXPECT_EQ(stiff.spring().damper, 0);
    EXPECT_EQ(stiff.spring().targetPosition, 0);
}

TEST_F(JointTest, AHingeMotorHoldsALoadOnlyWithEnoughForce) {
    struct Case {
        float mass, force;
        bool holds;
    };
    // The bar's weight needs m·g·1 m of torque at the pivot.
    for (const Case c : {Case{1, 1000, true}, Case{10, 1, false}, Case{10, 50, false}}) {
        SCOPED_TRACE(c.force);
        Rigidbody* body = nullptr;
        HingeJoint& hinge = Lever(body, c.mass, true);
        hinge.SetUseMotor(true);
        hinge.SetMotor({0, c.force});
        Step(50);
        if (c.holds) {
            EXPECT_NEAR(hinge.angle(), 0, 3);
        } else {
            EXPECT_GT(std::fabs(hinge.angle()), 30);
        }
        Destroy(body->sceneObject());
        Step();
    }
}

TEST_F(JointTest, ACharacterJointHoldsItsAnchor) {
    auto& upper = Box("upper", {0, 10, 0}, {0.2f, 1, 0.2f});
    Body(upper).SetIsKinematic(true);
    auto& lower = Box("lower", {0, 9, 0}, {0.2f, 1, 0.2f});
    Rigidbody& lowerBody = Body(lower);
    auto* joint = lower.sceneObject().AddComponent<CharacterJoint>();
    joint->SetAnchor(Vector3(0, 0.5f, 0));
    joint->SetAxis(Vector3::up());
    joint->SetSwingAxis(Vector3::right());
    joint->SetConnectedBody(upper.sceneObject().GetComponent<Rigidbody>());
    lowerBody.AddForce(Vector3(3, 0, 0), ForceMode::VelocityChange);
    Step(60);
    Vector3 anchor = lower.transform().TransformPoint(Vector3(0, 0.5f, 0));
    EXPECT_NEAR(Vector3::Distance(anchor, Vector3(0, 9.5f, 0)), 0, 0.03f);
}

TEST_F(JointTest, AConfigurableJointSpringPullsTheBodyBack) {
    auto& ball = Sphere("ball", {0, 0, 0});
    Rigidbody& body = Body(ball, false);
    auto* joint = ball.sceneObject().AddComponent<ConfigurableJoint>();
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    JointDrive drive;
    drive.positionSpring = 200;
    drive.positionDamper = 20;
    joint->SetXDrive(drive);
    Step();
    body.SetVelocity(Vector3(3, 2, 0));
    float farthest = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        farthest = std::max(farthest, body.transform().position().x);
        EXPECT_NEAR(body.transform().position().y, 0, 0.01f);  // locked
    }
    EXPECT_GT(farthest, 0.05f);
    Step(200);
    EXPECT_NEAR(body.transform().position().x, 0, 0.02f);  // pulled back to where it was built
}

// A 2 m bar along X, free to turn about its left end, which a configurable joint holds to the world.
ConfigurableJoint& DrivenBar(Rigidbody*& body, bool gravity) {
    Ref<SceneObject> bar = SceneObject::Create("bar");
    bar->transform().SetPosition(Vector3(1, 10, 0));
    bar->AddComponent<BoxCollider>()->SetSize(Vector3(2, 0.2f, 0.2f));
    body = bar->AddComponent<Rigidbody>();
    body->SetUseGravity(gravity);
    auto* joint = bar->AddComponent<ConfigurableJoint>();
    joint->SetAnchor(Vector3(-1, 0, 0));
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    return *joint;
}

// The target is set every step, as a puppet does: the bar follows it, turning about the joint's frame from the pose
// it was built in (a rebuild would take the pose of the moment as the new zero and the bar would run away).
TEST_F(JointTest, AConfigurableJointsAngularDrivesFollowATargetRotationSetEveryStep) {
    Rigidbody* body = nullptr;
    ConfigurableJoint& joint = DrivenBar(body, false);
    joint.SetAxis(Vector3::forward());  // the twist axis: the drives' X is world Z
    JointDrive drive;
    drive.positionSpring = 2000;
    drive.positionDamper = 100;
    joint.SetAngularXDrive(drive);
    joint.SetAngularYZDrive(drive);
    Step();
    ASSERT_TRUE(joint.isBuilt());
    for (int i = 1; i <= 100; ++i) {
        joint.SetTargetRotation(Quaternion::AngleAxis(0.6f * i, Vector3::right()));  // about the joint's X
        joint.SetAngularXDrive(drive);
        Step();
    }
    Step(100);
    Quaternion expected = Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_LT(Quaternion::Angle(body->transform().rotation(), expected), 1.5f);
    EXPECT_NEAR(Vector3::Distance(body->transform().TransformPoint(Vector3(-1, 0, 0)), Vector3(0, 10, 0)), 0, 0.01f);

    // A swing target (about the joint's Y, world up) with a twist on top.
    Quaternion target = Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(-20, Vector3::right());
    joint.SetTargetRotation(target);
    Step(200);
    EXPECT_LT(Quaternion::Angle(body->transform().rotation(), Quaternion::AngleAxis(30, Vector3::up()) *
                                                                  Quaternion::AngleAxis(-20, Vector3::forward())),
              1.5f);
}

TEST_F(JointTest, AConfigurableJointsDrivesPushWithAtMostTheirMaximumForce) {
    struct Case {
        const char* drive;
        float maximumForce;
        bool holds;
    };
    // The 1 kg bar's weight takes 9.81 N·m at the pivot; a linear drive at the far end needs 9.81 N / 2 to hold it.
    for (const Case c : {Case{"angular", 1e9f, true}, Case{"angular", 5, false}, Case{"angular", 15, true},
                         Case{"linear", 1e9f, true}, Case{"linear", 3, false}}) {
        SCOPED_TRACE(std::string(c.drive) + " " + std::to_string(c.maximumForce));
        Rigidbody* body = nullptr;
        ConfigurableJoint& joint = DrivenBar(body, true);
        JointDrive drive;
        drive.positionSpring = 5000;
        drive.positionDamper = 200;
        drive.maximumForce = c.maximumForce;
        if (std::string(c.drive) == "angular") {
            joint.SetAngularXDrive(drive);
            joint.SetAngularYZDrive(drive);
        } else {
            // Held at its far end instead: the end's joint drives the bar up to the built pose.
            joint.SetAnchor(Vector3(1, 0, 0));
            joint.SetXMotion(ConfigurableJointMotion::Free);
            joint.SetYMotion(ConfigurableJointMotion::Free);
            joint.SetZMotion(ConfigurableJointMotion::Free);
            joint.SetXDrive(drive);
            joint.SetYDrive(drive);
            joint.SetZDrive(drive);
            auto* pivot = body->sceneObject().AddComponent<HingeJoint>();
            pivot->SetAxis(Vector3::forward());
            pivot->SetAnchor(Vector3(-1, 0, 0));
        }
        Step(100);
        float drop = 10 - body->transform().TransformPoint(Vector3(1, 0, 0)).y;
        if (c.holds) {
            EXPECT_LT(drop, 0.05f);
        } else {
            EXPECT_GT(drop, 0.5f);
        }
        Destroy(body->sceneObject());
        Step();
    }
}

TEST_F(JointTest, BadDriveValuesAreErrorsAndTakeTheirDefaults) {
    ExpectErrors();
    Rigidbody* body = nullptr;
    ConfigurableJoint& joint = DrivenBar(body, false);
    JointDrive bad;
    bad.positionSpring = -1;
    bad.positionDamper = std::numeric_limits<float>::infinity();
    bad.maximumForce = std::nanf("");
    joint.SetAngularXDrive(bad);
    EXPECT_EQ(log.Count(LogType::Error, "bar"), 3u);
    EXPECT_EQ(joint.angularXDrive().positionSpring, 0);
    EXPECT_EQ(joint.angularXDrive().positionDamper, 0);
    EXPECT_EQ(joint.angularXDrive().maximumForce, JointDrive().maximumForce);
    joint.SetTargetRotation(Quaternion(std::nanf(""), 0, 0, 1));
    EXPECT_EQ(log.Count(LogType::Error, "bar"), 4u);
    EXPECT_EQ(joint.targetRotation(), Quaternion::identity());
}

// A balloon on a rope: the connected anchor moves up a little every step while a steady push and twist work on the
// balloon. The rope's axes keep the pose the joint was built in, locked or limited (a rebuild per step would take
// the twisted pose as the new zero, and the twist would creep past its limit), and the rope reaches its length.
TEST_F(JointTest, ARopeLengthenedEveryStepKeepsItsLockedAxesAndReachesTheLength) {
    auto& hook = Sphere("hook", {0, 10, 0}, 0.1f);
    Body(hook).SetIsKinematic(true);
    auto& balloon = Sphere("balloon", {0, 10.01f, 0}, 0.3f);
    Rigidbody& body = Body(balloon, false);
    auto* rope = balloon.sceneObject().AddComponent<ConfigurableJoint>();
    rope->SetConnectedBody(hook.sceneObject().GetComponent<Rigidbody>());
    rope->SetAutoConfigureConnectedAnchor(false);
    rope->SetConnectedAnchor(Vector3(0, 0.01f, 0));
    rope->SetAxis(Vector3::up());  // the twist about the rope is the joint's X
    using Setter = void (ConfigurableJoint::*)(ConfigurableJointMotion);
    for (Setter set : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetYMotion, &ConfigurableJoint::SetZMotion,
                       &ConfigurableJoint::SetAngularYMotion, &ConfigurableJoint::SetAngularZMotion})
        (rope->*set)(ConfigurableJointMotion::Locked);
    rope->SetAngularXMotion(ConfigurableJointMotion::Limited);
    rope->SetLowAngularXLimit({-5});
    rope->SetHighAngularXLimit({5});
    Step();
    const float length = 2;
    float worstTilt = 0, worstTwist = 0, worstSide = 0;
    for (int i = 1; i <= 150; ++i) {
        rope->SetConnectedAnchor(Vector3(0, std::min(length, 0.01f + 0.02f * i), 0));
        body.AddForce(Vector3(3, 5, 0));
        body.AddTorque(Vector3(0.5f, 2, 0.5f));
        Step();
        Quaternion rotation = balloon.transform().rotation();
        worstTilt = std::max(worstTilt, Vector3::Angle(rotation * Vector3::up(), Vector3::up()));
        worstTwist = std::max(worstTwist, Quaternion::Angle(rotation, Quaternion::identity()));
        Vector3 p = balloon.transform().position();
        worstSide = std::max(worstSide, std::sqrt(p.x * p.x + p.z * p.z));
    }
    EXPECT_LT(worstTilt, 1.0f);
    EXPECT_LT(worstTwist, 6.0f);
    EXPECT_LT(worstSide, 0.02f);
    EXPECT_NEAR(balloon.transform().position().y, 10 + length, 0.02f);
}

// An anchor moved at run time: with the automatic connected anchor the far end moves with it to where the new anchor
// stands, so nothing is pulled; with an authored one, the body is pulled until the two meet.
TEST_F(JointTest, AnAnchorMovedAtRunTimeTakesTheAutomaticConnectedAnchorAlong) {
    auto& ball = Sphere("ball", {0, 5, 0});
    Rigidbody& body = Body(ball);
    auto* joint = ball.sceneObject().AddComponent<ConfigurableJoint>();
    using Setter = void (ConfigurableJoint::*)(ConfigurableJointMotion);
    for (Setter set : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetYMotion, &ConfigurableJoint::SetZMotion})
        (joint->*set)(ConfigurableJointMotion::Locked);
    Step(5);
    joint->SetAnchor(Vector3(0, 1, 0));
    EXPECT_NEAR(Vector3::Distance(joint->connectedAnchor(), Vector3(0, 6, 0)), 0, 1e-4f);
    Step(20);
    EXPECT_NEAR(body.transform().position().y, 5, 0.01f);

    joint->SetAutoConfigureConnectedAnchor(false);
    Step();
    joint->SetAnchor(Vector3(0, 1.5f, 0));  // the connected anchor stays at 6: the ball hangs half a metre lower
    EXPECT_NEAR(joint->connectedAnchor().y, 6, 1e-4f);
    Step(20);
    EXPECT_NEAR(body.transform().position().y, 4.5f, 0.01f);
}

// Toggling a collider of the body rebuilds its shape and moves its centre of mass; the hinge keeps its zero, so the
// bar stays at its limit however often that happens.
TEST_F(JointTest, AHingeLimitHoldsAcrossRebuildsOfTheBodysShape) {
    Rigidbody* body = nullptr;
    HingeJoint& hinge = Lever(body, 1, true);
    hinge.SetUseLimits(true);
    hinge.SetLimits({-20, 20});
    auto* tip = Object("tip", {1.9f, 10, 0}, &body->transform()).AddComponent<BoxCollider>();
    tip->SetSize(Vector3(0.2f, 0.6f, 0.6f));
    Step(100);
    float rest = hinge.angle();
    ASSERT_NEAR(std::fabs(rest), 20, 2);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        tip->SetEnabled(!tip->enabled());
        Step(40);
        EXPECT_NEAR(hinge.angle(), rest, 2);
    }
    // Setting the anchor moves the built joint in place: the zero stays.
    hinge.SetAnchor(Vector3(-1, 0, 0));
    Step();
    EXPECT_NEAR(hinge.angle(), rest, 2);
    // Changing the joint's own settings measures its frames again, from where the bar hangs now.
    hinge.SetAxis(Vector3::forward());
    Step();
    EXPECT_NEAR(hinge.angle(), 0, 2);
}

TEST_F(JointTest, NegativeBreakForceIsRefused) {
    ExpectErrors();
    auto& ball = Sphere("ball", {0, 5, 0});
    Body(ball);
    auto* joint = ball.sceneObject().AddComponent<FixedJoint>();
    joint->SetBreakForce(-1);
    EXPECT_EQ(log.Count(LogType::Error, "ball"), 1u);
    EXPECT_TRUE(std::isinf(joint->breakForce()));
}

}  // namespace
}  // namespace test
