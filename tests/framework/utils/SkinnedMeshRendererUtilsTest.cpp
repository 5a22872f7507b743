/*
 * Tests rebinding one skinned mesh to another skeleton by bone name. The origin renderer supplies
 * the order of names and the bounds, the map supplies the bones to use, and the target's former
 * bones are replaced. Entries that cannot be resolved are dropped, so the result may be shorter
 * than the origin's list.
 */
#include "framework/core/utils/SkinnedMeshRendererUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::SkinnedMeshRenderer;

class SkinnedMeshRendererUtilsTest : public test::EngineTest {
protected:
    // Each call creates a new object, so the origin's Head and the map's Head share a name but are
    // different transforms.
    Ref<Transform> Bone(const std::string& name) { return &SceneObject::Create(name)->transform(); }
};

TEST_F(SkinnedMeshRendererUtilsTest, BonesFollowTheOriginOrderAndMissingNamesAreSkipped) {
    auto* origin = SceneObject::Create("Origin")->AddComponent<SkinnedMeshRenderer>();
    auto* target = SceneObject::Create("Target")->AddComponent<SkinnedMeshRenderer>();
    const Ref<Transform> gone = Bone("Arm");
    origin->SetBones({Bone("Head"), Bone("Missing"), Bone("Hips"), nullptr, Bone("Arm")});
    origin->SetLocalBounds(engine::Bounds({0, 1, 0}, {2, 2, 2}));
    target->SetBones({Bone("Old")});

    const BonesByName bones{{"Hips", Bone("Hips")}, {"Head", Bone("Head")}, {"Arm", gone}, {"Leg", Bone("Leg")}};
    // The bone is destroyed after it enters the map, and the step lets the destruction take effect
    // before the replacement runs.
    Destroy(&gone->sceneObject());
    Step();
    SkinnedMeshRendererUtils::ReplaceBones(*target, *origin, bones);

    // Missing has no map entry, one origin bone is null and Arm leads to a destroyed transform,
    // which leaves Head and Hips. Leg is in the map but not in the origin, so it is not added.
    ASSERT_EQ(target->bones().size(), 2u);
    EXPECT_EQ(target->bones()[0], bones.at("Head"));
    EXPECT_EQ(target->bones()[1], bones.at("Hips"));
    EXPECT_EQ(target->localBounds(), origin->localBounds());
}

TEST_F(SkinnedMeshRendererUtilsTest, AnEmptyMapLeavesNoBones) {
    auto* origin = SceneObject::Create("Origin")->AddComponent<SkinnedMeshRenderer>();
    auto* target = SceneObject::Create("Target")->AddComponent<SkinnedMeshRenderer>();
    origin->SetBones({Bone("Head")});
    SkinnedMeshRendererUtils::ReplaceBones(*target, *origin, {});
    EXPECT_TRUE(target->bones().empty());
}

}  // namespace
}  // namespace game
