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
    // Changing the joint's own settings measures its frames again, from where the bar hangs now.
    hinge.SetAnchor(Vector3(-1, 0, 0));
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
