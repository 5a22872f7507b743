/*
 * Checks how a skin made for one skeleton is bound to another by bone name. The fixture builds the
 * character's skeleton, a second rig whose renderer supplies bones and bounds, and a skin with an
 * empty target renderer and the fixer. AllBones turns the skeleton into a name map, Fix uses the
 * names of the origin's bones to fill the target, and FixBounds copies the bounds alone.
 */
#include "framework/core/components/SkinnedMeshRendererFixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

using engine::SkinnedMeshRenderer;

class SkinnedMeshRendererFixerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The character's skeleton: Hips > Spine > Head, Hips > Hidden (inactive), Hips > Tail > Spine (a second one).
        skeleton = SceneObject::Create("Hips");
        spine = &Child("Spine", skeleton->transform());
        Child("Head", *spine);
        Transform& hidden = Child("Hidden", skeleton->transform());
        hidden.sceneObject().SetActive(false);
        tail = &Child("Tail", skeleton->transform());
        Child("Spine", *tail);

        // The skin was made for another skeleton with these bone names.
        Ref<SceneObject> skinRig = SceneObject::Create("SkinRig");
        // The list mixes names the skeleton has, one that is inactive there (Hidden) and one it
        // lacks (Missing). Its order also differs from the hierarchy's, with Head after Hidden.
        for (const char* bone : {"Hips", "Spine", "Hidden", "Missing", "Head", "Tail"})
            originBones.emplace_back(&Child(bone, skinRig->transform()));
        origin = skinRig->AddComponent<SkinnedMeshRenderer>();
        origin->SetBones(originBones);
        origin->SetLocalBounds(engine::Bounds({0, 1, 0}, {1, 2, 1}));

        Ref<SceneObject> skin = SceneObject::Create("Skin");
        fixer = skin->AddComponent<SkinnedMeshRendererFixer>();
        target = skin->AddComponent<SkinnedMeshRenderer>();
        fixer->_skeletonRoot = &skeleton->transform();
        fixer->_targetRenderer = target;
        fixer->_originRenderer = origin;
    }

    // The reference is taken through a temporary Ref, so it relies on the scene keeping the new
    // object alive.
    static Transform& Child(const std::string& name, Transform& parent) {
        return SceneObject::Create(name, &parent)->transform();
    }

    std::vector<std::string> TargetBoneNames() const {
        std::vector<std::string> names;
        for (const Ref<Transform>& bone : target->bones()) names.push_back(bone->name());
        return names;
    }

    Ref<SceneObject> skeleton;
    Transform* spine = nullptr;
    Transform* tail = nullptr;
    std::vector<Ref<Transform>> originBones;
    SkinnedMeshRenderer* origin = nullptr;
    SkinnedMeshRenderer* target = nullptr;
    SkinnedMeshRendererFixer* fixer = nullptr;
};

TEST_F(SkinnedMeshRendererFixerTest, AllBonesAreTheActiveOnesFirstNameWinning) {
    const BonesByName& bones = fixer->AllBones();
    // The skeleton holds six transforms; Hidden is dropped and the two Spines share one key, which
    // leaves four.
    EXPECT_EQ(bones.size(), 4u);  // Hips, Spine, Head, Tail
    EXPECT_EQ(bones.at("Spine"), spine);
    EXPECT_EQ(bones.count("Hidden"), 0u);
    EXPECT_EQ(bones.at("Hips"), &skeleton->transform());
}

TEST_F(SkinnedMeshRendererFixerTest, IgnoredBonesAreLeftOutAndTheMapIsBuiltOnce) {
    fixer->_ignoredBones = {tail};
    EXPECT_EQ(fixer->AllBones().count("Tail"), 0u);
    // The first call has already built the map, so later changes to the ignored list have no
    // effect. The list must be set before AllBones is first used.
    fixer->_ignoredBones.clear();
    EXPECT_EQ(fixer->AllBones().count("Tail"), 0u);
}

TEST_F(SkinnedMeshRendererFixerTest, FixBindsTheSkinToTheSkeletonByName) {
    fixer->Fix();
    // Six origin bones go in and four come out: Hidden and Missing are skipped, and the rest keep
    // the origin's order.
    EXPECT_EQ(TargetBoneNames(), (std::vector<std::string>{"Hips", "Spine", "Head", "Tail"}));
    EXPECT_EQ(target->bones()[1], spine);
    EXPECT_EQ(target->localBounds(), origin->localBounds());
}

TEST_F(SkinnedMeshRendererFixerTest, FixBoundsTakesOnlyTheBounds) {
    fixer->FixBounds();
    EXPECT_TRUE(target->bones().empty());
    EXPECT_EQ(target->localBounds(), origin->localBounds());
}

TEST_F(SkinnedMeshRendererFixerTest, MissingPartsAreReportedAndChangeNothing) {
    ExpectErrors();
    fixer->_originRenderer = nullptr;
    fixer->Fix();
    fixer->FixBounds();
    // Fix and FixBounds each report the missing renderer once, hence two entries.
    EXPECT_EQ(log.Count(engine::LogType::Error, "needs a target and an origin renderer"), 2u);
    EXPECT_TRUE(target->bones().empty());

    // Restoring the origin leaves the skeleton root as the only missing part.
    fixer->_originRenderer = origin;
    fixer->_skeletonRoot = nullptr;
    fixer->Fix();
    EXPECT_EQ(log.Count(engine::LogType::Error, "no skeleton root"), 1u);
    EXPECT_TRUE(target->bones().empty());
}

}  // namespace
}  // namespace game
