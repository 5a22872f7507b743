#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Objects.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "platform/puppet/FallBehaviour.h"
#include "platform/puppet/MuscleCollisionBroadcaster.h"
#include "platform/puppet/PuppetBehaviour.h"
#include "platform/puppet/PuppetMaster.h"

namespace test {
namespace {

using namespace engine;

// A pelvis with a thigh and a shin hanging below it, each a box body whose configurable joint ties it to the part
// above (the pelvis's to nothing), and the same three as animated targets under one root.
struct Leg {
    PuppetMaster* master = nullptr;
    Rigidbody* body[3] = {};
    ConfigurableJoint* joint[3] = {};
    Transform* root = nullptr;
    Transform* target[3] = {};
};

class PuppetTest : public PhysicsTest {
protected:
    static Leg MakeLeg(const Vector3& at = Vector3(0, 2, 0)) {
        Leg leg;
        const char* names[3] = {"pelvis", "thigh", "shin"};
        const Vector3 sizes[3] = {{0.4f, 0.2f, 0.2f}, {0.15f, 0.5f, 0.15f}, {0.15f, 0.5f, 0.15f}};
        const Vector3 offsets[3] = {{0, 0, 0}, {0, -0.35f, 0}, {0, -0.85f, 0}};
        leg.root = &Object("animated").transform();
        Transform* parent = leg.root;
        for (int i = 0; i < 3; ++i) {
            BoxCollider& box = Box(names[i], at + offsets[i], sizes[i]);
            leg.body[i] = &Body(box);
            leg.joint[i] = box.sceneObject().AddComponent<ConfigurableJoint>();
            if (i > 0) {
                leg.joint[i]->SetAnchor(Vector3(0, 0.25f, 0));
                leg.joint[i]->SetConnectedBody(leg.body[i - 1]);
                // Twist along the bone, as ragdolls are set up: the targets' turns go through the joint's frame.
                leg.joint[i]->SetAxis(Vector3::up());
                leg.joint[i]->SetSecondaryAxis(Vector3::forward());
                leg.joint[i]->SetXMotion(ConfigurableJointMotion::Locked);
                leg.joint[i]->SetYMotion(ConfigurableJointMotion::Locked);
                leg.joint[i]->SetZMotion(ConfigurableJointMotion::Locked);
            }
            leg.target[i] = &Object(std::string(names[i]) + "Target", at + offsets[i], parent).transform();
            parent = leg.target[i];
        }
        leg.master = Object("puppet").AddComponent<PuppetMaster>();
        leg.master->SetMuscleSpring(2000);
        leg.master->SetMuscleDamper(50);
        leg.master->SetTargetRoot(leg.root);
        std::vector<Muscle> muscles(3);
        for (int i = 0; i < 3; ++i) {
            muscles[i].joint = leg.joint[i];
            muscles[i].target = leg.target[i];
        }
        leg.master->SetMuscles(std::move(muscles));
        return leg;
    }

    // Bends the target of a part at its top, where its joint is.
    static void BendTarget(Leg& leg, int part, float degrees) {
        Quaternion bend = Quaternion::AngleAxis(degrees, Vector3::right());
        leg.target[part]->SetLocalPositionAndRotation(Vector3(0, -0.25f, 0) + bend * Vector3(0, -0.25f, 0), bend);
    }
    // The turn of a part relative to the one above it.
    static float Bend(const Leg& leg, int part) {
        return Quaternion::Angle(leg.body[part - 1]->transform().rotation(), leg.body[part]->transform().rotation());
    }
    static std::vector<std::string> Names(const std::vector<const Muscle*>& muscles) {
        std::vector<std::string> names;
        for (const Muscle* m : muscles) names.push_back(m->rigidbody->sceneObject().name());
        return names;
    }
};

TEST_F(PuppetTest, AnAlivePuppetFollowsItsTargetsAndADeadOneGoesLimp) {
    Leg leg = MakeLeg();
    Step(50);
    // Pinned against gravity, where the targets stand.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Vector3::Distance(leg.body[i]->transform().position(), leg.target[i]->position()), 0, 0.02f) << i;

    // The animation bends the knee and carries the whole body a metre aside.
    BendTarget(leg, 2, -60);
    leg.root->SetPosition(Vector3(1, 0, 0));
    Step(100);
    EXPECT_NEAR(Bend(leg, 2), 60, 3);
    EXPECT_NEAR(Bend(leg, 1), 0, 3);
    EXPECT_NEAR(leg.body[0]->transform().position().x, 1, 0.02f);

    // Unpinned but alive: it falls as one, the knee still held bent.
    leg.master->SetPinWeight(0);
    Step(20);
    EXPECT_LT(leg.body[0]->transform().position().y, 1.5f);
    EXPECT_NEAR(Bend(leg, 2), 60, 5);

    // Dead: no pins and a hundredth of the strength.
    Leg other = MakeLeg(Vector3(5, 2, 0));
    BendTarget(other, 2, -60);
    Step(100);
    ASSERT_NEAR(Bend(other, 2), 60, 3);
    float alive = other.joint[2]->angularXDrive().positionSpring;
    other.master->SetState(PuppetState::Dead);
    Step(20);
    EXPECT_LT(other.body[0]->transform().position().y, 1.5f);
    EXPECT_NEAR(other.joint[2]->angularXDrive().positionSpring, alive * 0.01f, 1e-3f);
    EXPECT_NEAR(other.joint[2]->angularYZDrive().positionSpring, alive * 0.01f, 1e-3f);
}

TEST_F(PuppetTest, AFrozenPuppetHoldsStillAndMovesAgainWhenAlive) {
    Leg leg = MakeLeg();
    Step(20);
    leg.master->SetState(PuppetState::Frozen);
    leg.root->SetPosition(Vector3(3, 0, 0));
    Step(30);
    for (Rigidbody* body : leg.body) EXPECT_TRUE(body->isKinematic());
    EXPECT_NEAR(leg.body[0]->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(leg.body[0]->transform().position().y, 2, 0.02f);
    leg.master->SetState(PuppetState::Alive);
    Step(60);
    for (Rigidbody* body : leg.body) EXPECT_FALSE(body->isKinematic());
    EXPECT_NEAR(leg.body[0]->transform().position().x, 3, 0.05f);
}

TEST_F(PuppetTest, RemovingAMuscleTakesItsChildrenAndCutsJointsByMode) {
    struct Case {
        MuscleRemoveMode mode;
        bool thighJointKept, shinJointKept;
    };
    for (const Case c : {Case{MuscleRemoveMode::Sever, false, true}, Case{MuscleRemoveMode::Explode, false, false},
                         Case{MuscleRemoveMode::Numb, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Leg leg = MakeLeg();
        std::vector<const Muscle*> removed;
        leg.master->onMuscleRemoved().Add([&](const Muscle& m) { removed.push_back(&m); });
        Step(10);
        Ref<ConfigurableJoint> thighJoint(leg.joint[1]), shinJoint(leg.joint[2]);
        EXPECT_TRUE(leg.master->RemoveMuscleWithChildren(leg.joint[1], c.mode, true));
        EXPECT_EQ(Names(removed), (std::vector<std::string>{"thigh", "shin"}));  // parent first
        EXPECT_FALSE(leg.master->muscles()[1].inPuppet);
        EXPECT_FALSE(leg.master->muscles()[2].inPuppet);
        EXPECT_TRUE(leg.master->muscles()[0].inPuppet);
        // The targets follow their bodies from now on.
        EXPECT_EQ(leg.target[1]->parent(), &leg.body[1]->transform());
        EXPECT_EQ(leg.target[2]->parent(), &leg.body[2]->transform());
        Step(30);
        EXPECT_EQ(static_cast<bool>(thighJoint), c.thighJointKept);
        EXPECT_EQ(static_cast<bool>(shinJoint), c.shinJointKept);
        EXPECT_NEAR(leg.body[0]->transform().position().y, 2, 0.02f);  // the pelvis is still pinned
        if (!c.thighJointKept) {
            EXPECT_LT(leg.body[1]->transform().position().y, 1.2f);  // the leg fell off
        }
        // Nothing more to remove: the muscles have left.
        EXPECT_FALSE(leg.master->RemoveMuscleWithChildren(leg.joint[2], c.mode, false));
        EXPECT_FALSE(leg.master->RemoveMuscleWithChildren(nullptr, c.mode, false));
        EXPECT_EQ(removed.size(), 2u);
        FreshEngine().SetFrameDelta(0.02);
    }
}

TEST_F(PuppetTest, AMuscleWhoseJointBreaksIsDisconnectedWithItsChildren) {
    Leg leg = MakeLeg();
    std::vector<const Muscle*> disconnected;
    leg.master->onMuscleDisconnected().Add([&](const Muscle& m) {
        disconnected.push_back(&m);
        EXPECT_TRUE(m.joint);  // still there to tell which muscle it was
    });
    Step(10);
    leg.master->SetPinWeight(0);
    leg.joint[1]->SetBreakForce(1);
    leg.body[2]->AddForce(Vector3(0, -50, 0), ForceMode::VelocityChange);
    Step(5);
    EXPECT_EQ(Names(disconnected), (std::vector<std::string>{"thigh", "shin"}));
    EXPECT_FALSE(leg.master->muscles()[2].inPuppet);
    Step(5);
    EXPECT_EQ(disconnected.size(), 2u);
}

TEST_F(PuppetTest, AMuscleWithoutJointBodyOrTargetIsAnErrorAndLeftOut) {
    ExpectErrors();
    Leg leg = MakeLeg();
    Destroy(*leg.body[2]);
    Step();
    std::vector<Muscle> muscles = leg.master->muscles();
    muscles[1].target = nullptr;
    muscles.push_back(Muscle{});
    leg.master->SetMuscles(muscles);
    EXPECT_EQ(log.Count(LogType::Error, "muscle 3 has no joint"), 1u);
    EXPECT_EQ(log.Count(LogType::Error, "'shin') has no rigidbody"), 1u);
    EXPECT_EQ(log.Count(LogType::Error, "'thigh') has no target"), 1u);
    EXPECT_TRUE(leg.master->muscles()[0].inPuppet);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(leg.master->muscles()[i].inPuppet) << i;
    Step(30);
    EXPECT_NEAR(leg.body[0]->transform().position().y, 2, 0.02f);  // the rest is driven as before
}

TEST_F(PuppetTest, AHitUnpinsItsMuscleAndPushesIt) {
    Leg leg = MakeLeg();
    auto* puppet = Object("behaviours").AddComponent<PuppetBehaviour>();
    puppet->SetPuppetMaster(leg.master);
    puppet->SetRegainPinSpeed(0.5f);
    auto* broadcaster = leg.body[2]->sceneObject().AddComponent<MuscleCollisionBroadcaster>();
    broadcaster->Set(leg.master, 2);
    Step(20);
    broadcaster->Hit(0.8f, Vector3(0, 0, 400), leg.body[2]->transform().position());
    EXPECT_NEAR(puppet->PinOf(2), 0.2f, 1e-6f);
    EXPECT_EQ(puppet->PinOf(1), 1);
    Step();
    EXPECT_GT(leg.body[2]->velocity().z, 1);
    Step(49);  // one second: half the pin back
    EXPECT_NEAR(puppet->PinOf(2), 0.7f, 0.01f);
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::Puppet);

    ExpectErrors();
    leg.master->Hit(7, 1, Vector3::zero(), Vector3::zero());
    EXPECT_EQ(log.Count(LogType::Error, "muscle 7"), 1u);
}

// Knocked over by a push, the puppet loses its balance; it lies for the get-up delay (counted while it is alive),
// then stands up where it lies and is a puppet again once its pins are back.
TEST_F(PuppetTest, APuppetLosesItsBalanceAndGetsUpWhereItLies) {
    Leg leg = MakeLeg();
    auto* puppet = Object("behaviours").AddComponent<PuppetBehaviour>();
    puppet->SetPuppetMaster(leg.master);
    puppet->SetBalanceDistance(0.3f);
    puppet->SetGetUpDelay(1);
    puppet->SetRegainPinSpeed(0.25f);
    int losses = 0;
    puppet->onLoseBalance().Add([&] {
        ++losses;
        leg.master->SetState(PuppetState::Dead);
    });
    Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Step(10);
    for (int i = 0; i < 3; ++i) {
        leg.body[i]->AddForce(Vector3(4, 0, 0), ForceMode::VelocityChange);
        leg.master->Hit(i, 1, Vector3::zero(), Vector3::zero());
    }
    Step(20);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::Unpinned);
    Step(100);  // dead: the delay waits
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::Unpinned);
    EXPECT_LT(leg.body[0]->transform().position().y, 1);  // lying

    leg.master->SetState(PuppetState::Alive);
    Step(49);
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::Unpinned);
    Step(1);
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::GetUp);
    // The animation stands over the pelvis where it lay.
    EXPECT_NEAR(leg.target[0]->position().x, leg.body[0]->transform().position().x, 0.1f);
    EXPECT_GT(leg.target[0]->position().x, 1);
    EXPECT_NEAR(leg.target[0]->position().y, 2, 1e-4f);
    Step(199);  // four seconds to regain the pins
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::GetUp);
    Step(1);
    EXPECT_EQ(puppet->state(), PuppetBehaviourState::Puppet);
    Step(50);
    EXPECT_NEAR(Vector3::Distance(leg.body[0]->transform().position(), leg.target[0]->position()), 0, 0.05f);
    EXPECT_EQ(losses, 1);

    // Unpinned from code loses the balance too, once.
    puppet->SetState(PuppetBehaviourState::Unpinned);
    puppet->SetState(PuppetBehaviourState::Unpinned);
    EXPECT_EQ(losses, 2);
}

TEST_F(PuppetTest, AFallingPuppetIsNotHeldUpByItsPins) {
    Leg leg = MakeLeg(Vector3(0, 5, 0));
    auto* fall = Object("behaviours").AddComponent<FallBehaviour>();
    fall->SetPuppetMaster(leg.master);
    fall->SetGroundDistance(2);
    Box("ground", Vector3(0, 2, 0), Vector3(4, 1, 4));  // top at 2.5: 2.5 m below the pelvis
    Step(5);
    EXPECT_TRUE(fall->isFalling());
    // It falls, though its targets stay up, until the ground is near.
    float lowest = 5;
    for (int steps = 0; fall->isFalling() && steps < 50; ++steps) {
        Step();
        lowest = std::min(lowest, leg.body[0]->transform().position().y);
    }
    EXPECT_FALSE(fall->isFalling());
    EXPECT_NEAR(lowest, 4.5f, 0.05f);

    // Switched off (as a disposed controller does), it lets the pins hold the body up again.
    fall->SetEnabled(false);
    Leg high = MakeLeg(Vector3(10, 5, 0));
    auto* other = Object("other").AddComponent<FallBehaviour>();
    other->SetPuppetMaster(high.master);
    other->SetEnabled(false);
    Step(20);
    EXPECT_NEAR(high.body[0]->transform().position().y, 5, 0.02f);
}

}  // namespace
}  // namespace test
