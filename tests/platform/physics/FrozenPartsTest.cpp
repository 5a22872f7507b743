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

// The root is a dynamic body run by its velocity, as an enemy's movement does: what hangs below it that the step
// does not move itself (frozen parts, kinematic parts, its triggers) goes with it; a free body keeps its own pose.
TEST_F(FrozenPartsTest, ARootRunByVelocityCarriesWhatTheStepDoesNotMoveAndAFreeChildKeepsItsPose) {
    engine::BoxCollider& gate = Box("Gate", {-1.5f, 1, 5}, {2, 2, 0.2f});
    gate.SetIsTrigger(true);
    PhysicsEventRecorder& gateEvents = Recorder(gate);
    Box("Post", {2, 1, 5}, {0.2f, 0.2f, 0.2f});

    engine::BoxCollider& rootBox = Box("Root", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody& root = Body(rootBox, false);
    engine::Transform& at = root.transform();
    auto part = [&](const std::string& name, float x) -> engine::BoxCollider& {
        auto* box = Object(name, {x, 1, 0}, &at).AddComponent<engine::BoxCollider>();
        box->SetSize({0.3f, 0.3f, 0.3f});
        return *box;
    };
    Rigidbody& frozen = Body(part("Frozen", -1));
    frozen.SetConstraints(RigidbodyConstraints::FreezeAll);
    Rigidbody& kinematic = Body(part("Kinematic", -2));
    kinematic.SetIsKinematic(true);
    Rigidbody& loose = Body(part("Free", 1), false);
    engine::BoxCollider& sensor = part("Sensor", 2);
    sensor.SetIsTrigger(true);
    PhysicsEventRecorder& sensorEvents = Recorder(sensor);

    root.SetVelocity({0, 0, 5});
    for (int frame = 1; frame <= 100; ++frame) {
        Step();
        const float z = at.position().z;
        ASSERT_NEAR(z, 0.1f * static_cast<float>(frame), 1e-3f) << "frame " << frame;
        for (Rigidbody* body : {&frozen, &kinematic}) {
            EXPECT_NEAR(body->transform().position().z, z, 1e-4f) << body->sceneObject().name() << " frame " << frame;
            EXPECT_NEAR(body->position().z, z, 1e-4f) << body->sceneObject().name() << " frame " << frame;
        }
        EXPECT_NEAR(loose.transform().position().z, 0, 1e-4f) << "frame " << frame;
    }
    EXPECT_NEAR(frozen.transform().position().y, 1, 1e-4f) << "gravity does not pull a frozen part";

    // Queries find the carried parts where they went, not where they were.
    const float z = at.position().z;
    for (Rigidbody* body : {&frozen, &kinematic}) {
        SCOPED_TRACE(body->sceneObject().name());
        const float x = body->transform().position().x;
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({x, 5, z}, Vector3::down(), hit));
        EXPECT_EQ(hit.rigidbody(), body);
        EXPECT_FALSE(engine::Physics::Raycast({x, 5, 0}, Vector3::down()));
    }
    EXPECT_EQ(engine::Physics::OverlapSphere({2, 1, z}, 0.1f), std::vector<engine::Collider*>{&sensor});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), &loose);

    // And the volumes they passed reported them.
    for (const char* name : {"Frozen", "Kinematic"}) {
        EXPECT_EQ(gateEvents.Count(std::string("TriggerEnter:") + name), 1) << name;
        EXPECT_EQ(gateEvents.Count(std::string("TriggerExit:") + name), 1) << name;
    }
    EXPECT_EQ(sensorEvents.Count("TriggerEnter:Post"), 1);
    EXPECT_EQ(sensorEvents.Count("TriggerExit:Post"), 1);
}

// Nothing can move a body frozen on every axis, so the step leaves its transform alone: its local pose stays exactly
// as written (a write-back from the world pose would round it) and what hangs below hears of no change.
TEST_F(FrozenPartsTest, AFrozenBodyStaysPutAndItsTransformIsNotWrittenBack) {
    engine::SceneObject& rig = Object("Rig", {1000.3f, 7.1f, -3.7f});
    rig.transform().SetRotation(engine::Quaternion::Euler(17, 41, 73));
    auto& part = *Object("Part", {}, &rig.transform()).AddComponent<engine::BoxCollider>();
    part.transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    part.transform().SetLocalRotation(engine::Quaternion::Euler(3, 5, 7));
    Rigidbody& body = Body(part);
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    engine::Transform& marker = Object("Marker", {}, &part.transform()).transform();
    const Vector3 localPosition = part.transform().localPosition();
    const engine::Quaternion localRotation = part.transform().localRotation();
    Step();
    marker.SetHasChanged(false);
    Step(10);
    EXPECT_EQ(part.transform().localPosition(), localPosition);
    EXPECT_EQ(part.transform().localRotation(), localRotation);
    EXPECT_FALSE(marker.hasChanged());
}

// Freezing every axis stops a moving body at once; the simulation keeps it where its transform stays, until moved.
TEST_F(FrozenPartsTest, FreezingAMovingBodyStopsItWhereItIs) {
    engine::BoxCollider& box = Box("Crate", {0, 5, 0}, {0.2f, 0.2f, 0.2f});
    Rigidbody& body = Body(box);
    body.SetVelocity({5, 0, 0});
    body.SetAngularVelocity({0, 3, 0});
    Step(5);
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    const Vector3 stopped = body.transform().position();
    Step(10);
    EXPECT_EQ(body.velocity(), Vector3::zero());
    EXPECT_EQ(body.angularVelocity(), Vector3::zero());
    EXPECT_NEAR(Vector3::Distance(body.transform().position(), stopped), 0, 1e-5f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(stopped + Vector3(0, 5, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_NEAR(hit.point().y, stopped.y + 0.1f, 1e-4f);

    // A move asked of it is the one thing that does move it, and its transform hears of it.
    body.MovePosition(stopped + Vector3(1, 0, 0));
    Step();
    EXPECT_NEAR(Vector3::Distance(body.transform().position(), stopped + Vector3(1, 0, 0)), 0, 1e-5f);
}

}  // namespace
}  // namespace test
