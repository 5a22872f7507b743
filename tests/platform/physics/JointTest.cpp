#include <algorithm>
#include <cmath>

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
