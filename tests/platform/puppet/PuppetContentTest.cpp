// A puppet as content authors it: the muscles name joints and targets inside the template, and a copy drives its own.
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentTestTypes.h"
#include "platform/core/Objects.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/puppet/MuscleCollisionBroadcaster.h"
#include "platform/puppet/PuppetBehaviour.h"
#include "platform/puppet/PuppetMaster.h"

namespace contenttest {
namespace {

using namespace engine;

class PuppetContentTest : public ContentTest {};

TEST_F(PuppetContentTest, ACopyOfAPuppetTemplateDrivesItsOwnMuscles) {
    // The third muscle entry below has a target but no joint, so an error in the log is part of
    // the expected run.
    ExpectErrors();
    // Paths start at the template's root, not at the object that holds the component: the thigh's
    // connectedBody "Pelvis" names its own parent, and its ":PuppetMaster", with nothing before
    // the colon, reaches the master on the root. The part after a colon picks the component type.
    Write("Resources/Puppet.template", R"({
        "components": [
            {"type": "PuppetMaster", "fields": {
                "muscleSpring": 500, "state": "Alive", "targetRoot": "Animated",
                "muscles": [
                    {"joint": "Pelvis:ConfigurableJoint", "target": "Animated/PelvisTarget"},
                    {"joint": "Pelvis/Thigh:ConfigurableJoint", "target": "Animated/PelvisTarget/ThighTarget",
                     "pinWeight": 0.5},
                    {"target": "Animated"}
                ]}},
            {"type": "PuppetBehaviour", "fields": {"puppetMaster": ":PuppetMaster", "getUpDelay": 3}}
        ],
        "children": [
            {"name": "Pelvis", "components": [
                {"type": "Transform", "fields": {"localPosition": [0, 2, 0]}},
                {"type": "Rigidbody"},
                {"type": "BoxCollider", "fields": {"size": [0.4, 0.2, 0.2]}},
                {"type": "ConfigurableJoint"}
            ], "children": [
                {"name": "Thigh", "components": [
                    {"type": "Transform", "fields": {"localPosition": [0, -0.35, 0]}},
                    {"type": "Rigidbody"},
                    {"type": "BoxCollider", "fields": {"size": [0.15, 0.5, 0.15]}},
                    {"type": "ConfigurableJoint", "fields": {"connectedBody": "Pelvis", "anchor": [0, 0.25, 0],
                        "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked"}},
                    {"type": "MuscleCollisionBroadcaster", "fields": {"puppetMaster": ":PuppetMaster",
                        "muscleIndex": 1}}
                ]}
            ]},
            {"name": "Animated", "children": [
                {"name": "PelvisTarget", "components": [{"type": "Transform", "fields": {"localPosition": [0, 2, 0]}}],
                 "children": [{"name": "ThighTarget", "components": [
                     {"type": "Transform", "fields": {"localPosition": [0, -0.35, 0]}}]}]}
            ]}
        ]
    })");
    Ref<SceneObject> puppet = Resources::Load<SceneObject>("Puppet");
    ASSERT_TRUE(puppet);
    // The offset of 3 along x sets the copy apart from the template, so a muscle still tied to the
    // template's targets would be pulled towards x = 0 and fail the position checks below.
    Ref<SceneObject> copy = Instantiate(*puppet, Vector3(3, 0, 0), Quaternion::identity());
    EXPECT_EQ(log.Count(LogType::Error, "muscle 2 has no joint"), 1u);  // the copy's, at its start

    auto* master = copy->GetComponent<PuppetMaster>();
    const std::vector<Muscle>& muscles = master->muscles();
    // The entry without a joint keeps its slot. Dropping it would shift the indices of later
    // muscles, and muscleIndex refers to muscles by index. The size is asserted because the lines
    // below index up to 2.
    ASSERT_EQ(muscles.size(), 3u);
    Transform* thigh = copy->transform().Find("Pelvis/Thigh");
    // Compares pointers, not values: the joint must be the very component on the copy's thigh.
    EXPECT_EQ(muscles[1].joint.Get(), thigh->sceneObject().GetComponent<ConfigurableJoint>());
    EXPECT_EQ(muscles[1].pinWeight, 0.5f);
    // The parent is an index into the same list, here 0 for the pelvis.
    EXPECT_EQ(muscles[1].parent, 0);
    EXPECT_FALSE(muscles[2].inPuppet);
    EXPECT_EQ(copy->GetComponent<PuppetBehaviour>()->getUpDelay(), 3);

    Step(30);
    EXPECT_NEAR(thigh->position().x, 3, 0.02f);  // held where the copy's targets stand
    // The target's height is the sum of the local offsets: 2 - 0.35 = 1.65.
    EXPECT_NEAR(thigh->position().y, 1.65f, 0.02f);
    thigh->sceneObject().GetComponent<MuscleCollisionBroadcaster>()->Hit(0.5f, Vector3::zero(), Vector3::zero());
    // A hit of 0.5 takes the pin from 1 to 0.5. The authored pinWeight of 0.5 is not multiplied
    // in, which would give 0.25. No step runs between the hit and the check, so no pin is
    // regained.
    EXPECT_NEAR(copy->GetComponent<PuppetBehaviour>()->PinOf(1), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace contenttest
