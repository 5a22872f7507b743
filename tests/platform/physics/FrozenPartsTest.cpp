// Body parts held by their animation: dynamic bodies with every axis frozen, joined by character joints, under a
// root that something else moves (the rider on its path, an enemy's movement). They must go where the root takes
// them and report the volumes they pass, as the finish line and the zones expect.
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace test {
namespace {

using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;

class FrozenPartsTest : public PhysicsTest {
protected:
    // A root with hips and a chest joined to them, both frozen; returns the chest's recorder.
    PhysicsEventRecorder& Rig(engine::SceneObject& root) {
        auto* hips = Object("Hips", {0, 1, 0}, &root.transform()).AddComponent<engine::BoxCollider>();
        hips->SetSize({0.4f, 0.3f, 0.3f});
        hipsBody = &Body(*hips);
        auto* chest = Object("Chest", {0, 1.5f, 0}, &hips->transform()).AddComponent<engine::BoxCollider>();
        chest->SetSize({0.4f, 0.5f, 0.3f});
        chestBody = &Body(*chest);
        auto* joint = chest->sceneObject().AddComponent<engine::CharacterJoint>();
        joint->SetConnectedBody(hipsBody);
        for (Rigidbody* body : {hipsBody, chestBody}) body->SetConstraints(RigidbodyConstraints::FreezeAll);
        return Recorder(*chest);
    }

    Rigidbody* hipsBody = nullptr;
    Rigidbody* chestBody = nullptr;
};

TEST_F(FrozenPartsTest, PartsFollowAMovedRootThroughAStaticVolumeAndReportEnterAndExit) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 40});
    engine::BoxCollider& finish = Box("Finish", {0, 1, 5}, {4, 4, 1});
    finish.SetIsTrigger(true);
    PhysicsEventRecorder& volume = Recorder(finish);

    engine::SceneObject& root = Object("Root");
    PhysicsEventRecorder& chest = Rig(root);

    std::vector<std::string> chestEvents;
    // The root walks 0.1 m per frame along z, as a path rider's transform is placed each step.
    for (int frame = 0; frame < 100; ++frame) {
        root.transform().SetPosition({0, 0, 0.1f * static_cast<float>(frame)});
        Step();
        const float z = root.transform().position().z;
        EXPECT_NEAR(hipsBody->position().z, z, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(hipsBody->position().y, 1, 1e-3f) << "gravity does not pull a frozen part";
        EXPECT_NEAR(chestBody->position().z, z, 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(chest.Count("TriggerEnter:Finish"), 1);
    EXPECT_EQ(chest.Count("TriggerExit:Finish"), 1);
    EXPECT_EQ(volume.Count("TriggerEnter:Chest"), 1);
    EXPECT_EQ(volume.Count("TriggerEnter:Hips"), 1);
    EXPECT_EQ(volume.Count("TriggerExit:Hips"), 1);
    EXPECT_EQ(chest.Count("CollisionEnter:Ground"), 0) << "the parts stand clear of the ground";
}

TEST_F(FrozenPartsTest, ClearingTheConstraintsLetsThePartsFallAndTheJointHoldsThem) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    engine::SceneObject& root = Object("Root");
    Rig(root);
    Step(10);
    EXPECT_NEAR(hipsBody->position().y, 1, 1e-3f);
    for (Rigidbody* body : {hipsBody, chestBody}) body->SetConstraints(RigidbodyConstraints::None);
    Step(150);
    EXPECT_LT(hipsBody->position().y, 0.5f) << "the released hips fell to the ground";
    EXPECT_LT(Vector3::Distance(hipsBody->position(), chestBody->position()), 0.8f) << "the joint keeps them together";
}

}  // namespace
}  // namespace test
