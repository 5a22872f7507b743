/*
 * Checks the components that put a skin's look on a scene object: two that change renderers in
 * place, one that hangs copies of objects on attachment points and one that shows a weapon model.
 * The fixture gives one body both renderer appliers with the same slots, so a test can hand one
 * look to both and compare where they differ. Looks are built with Element and Look and applied
 * through SetSkin, whose second argument decides whether slots the look leaves out are hidden. The
 * last two tests build further objects of their own for copying and placing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/MetaFixture.h"
#include "meta/skins/visuals/CharacterMeshRendererSkinController.h"
#include "meta/skins/visuals/CharacterObjectsSkinController.h"
#include "meta/skins/visuals/CharacterSkinController.h"
#include "meta/skins/visuals/WeaponSkinVisual.h"

namespace game {
namespace {

class SkinVisualsTest : public testing::MetaFixture {
protected:
    // A character with a skinned part and a plain-mesh part per slot, both appliers on it.
    void SetUp() override {
        MetaFixture::SetUp();
        Ref<SceneObject> body = SceneObject::Create("Body");
        skinned = body->AddComponent<CharacterSkinController>();
        meshes = body->AddComponent<CharacterMeshRendererSkinController>();
        // The order fixes the indexes the tests use: container 0 is the hat and container 1 the
        // torso, in both appliers.
        for (SkinType slot : {SkinType::Hat, SkinType::Torso}) {
            Ref<SceneObject> part = SceneObject::Create("Skinned", &body->transform());
            skinned->_skinContainers.push_back({slot, part->AddComponent<engine::SkinnedMeshRenderer>()});
            Ref<SceneObject> plain = SceneObject::Create("Plain", &body->transform());
            meshes->_skinContainers.push_back(
                {slot, plain->AddComponent<engine::MeshRenderer>(), plain->AddComponent<engine::MeshFilter>()});
        }
        // Initialize runs only after the containers are filled, for both appliers.
        skinned->Initialize();
        meshes->Initialize();
    }
    // Everything but the slot has a default, and a null mesh or an empty material list means
    // "leave as it is" to the appliers. Tests therefore name only what they want changed.
    static RendererSkinElement Element(SkinType slot, Ref<engine::Mesh> mesh = nullptr,
                                       std::vector<Ref<engine::Material>> materials = {},
                                       Ref<engine::SkinnedMeshRenderer> donor = nullptr, bool visible = true) {
        RendererSkinElement element;
        element.Type = slot;
        element.Mesh = mesh;
        element.Materials = std::move(materials);
        element.SkinnedMeshRenderer = donor;
        element.Visibility = visible;
        return element;
    }
    static DefaultSkinInfo Look(std::vector<RendererSkinElement> elements) {
        DefaultSkinInfo look;
        look.SkinElements = std::move(elements);
        return look;
    }

    Ref<CharacterSkinController> skinned;
    Ref<CharacterMeshRendererSkinController> meshes;
};

// Covers the flag, the presence of a hat element and its visibility. Without an element the flag
// alone decides: false leaves the part as it was, true hides it. With an element the flag has no
// effect on the hat; the skinned part is shown and the plain part follows Visibility.
TEST_F(SkinVisualsTest, PartsShowAsTheFlagTheElementAndItsVisibilitySay) {
    struct Case {
        bool shouldDisableOther;
        bool hasElement;
        bool visibility;
        bool skinnedActive;  // the skinned hat's object
        bool plainEnabled;   // the plain hat's renderer
    };
    const Case cases[] = {
        {false, false, true, true, true},  // untouched
        {true, false, true, false, false},
        {false, true, true, true, true},   {true, true, true, true, true},
        {false, true, false, true, false},  // Visibility hides only the plain part
        {true, true, false, true, false},
    };
    for (const Case& c : cases) {
        // The label is the three flags as digits, so "101" is the case with the flag set, no hat
        // element and visibility true.
        SCOPED_TRACE(std::to_string(c.shouldDisableOther) + std::to_string(c.hasElement) + std::to_string(c.visibility));
        // Both hats are switched on again each round, because a part hidden by the previous case
        // would otherwise stay hidden where nothing touches it. The skinned applier toggles the
        // whole object, the plain one just the renderer, hence the two different calls.
        skinned->_skinContainers[0].Renderer->sceneObject().SetActive(true);
        meshes->_skinContainers[0].Renderer->SetEnabled(true);
        // The torso is always dressed, so a case without a hat still passes a look that has an
        // element.
        std::vector<RendererSkinElement> elements = {Element(SkinType::Torso)};
        if (c.hasElement) elements.push_back(Element(SkinType::Hat, nullptr, {}, nullptr, c.visibility));
        const DefaultSkinInfo look = Look(elements);
        skinned->SetSkin(&look, c.shouldDisableOther);
        meshes->SetSkin(&look, c.shouldDisableOther);
        EXPECT_EQ(skinned->_skinContainers[0].Renderer->sceneObject().activeSelf(), c.skinnedActive);
        EXPECT_EQ(meshes->_skinContainers[0].Renderer->enabled(), c.plainEnabled);
    }
}

TEST_F(SkinVisualsTest, AnElementChangesOnlyWhatItSetsAndOtherLookKindsAreIgnored) {
    Ref<engine::Mesh> kept = DataAsset::Create<engine::Mesh>(), hat = DataAsset::Create<engine::Mesh>();
    Ref<engine::Material> felt = DataAsset::Create<engine::Material>();
    skinned->_skinContainers[0].Renderer->SetSharedMesh(kept);
    meshes->_skinContainers[0].Filter->SetSharedMesh(kept);
    // The hat is named but brings no mesh, so both appliers must keep the one set above. The true
    // flag also hides the torso, which this look leaves out.
    const DefaultSkinInfo bare = Look({Element(SkinType::Hat)});
    skinned->SetSkin(&bare, true);
    meshes->SetSkin(&bare, true);
    EXPECT_EQ(skinned->_skinContainers[0].Renderer->sharedMesh(), kept);
    EXPECT_EQ(meshes->_skinContainers[0].Filter->sharedMesh(), kept);

    const DefaultSkinInfo dressed = Look({Element(SkinType::Hat, hat, {felt})});
    skinned->SetSkin(&dressed, false);
    meshes->SetSkin(&dressed, false);
    EXPECT_EQ(skinned->_skinContainers[0].Renderer->sharedMesh(), hat);
    EXPECT_EQ(meshes->_skinContainers[0].Renderer->sharedMaterials(), std::vector<Ref<engine::Material>>{felt});

    // The bare look hid the torso and the dressed one, applied with false, left it so. It is shown
    // again here so that a wrongly handled weapon look or null, both passed with true, would be
    // noticed by hiding it.
    skinned->_skinContainers[1].Renderer->sceneObject().SetActive(true);
    const WeaponSkinInfo gun;
    skinned->SetSkin(&gun, true);
    skinned->SetSkin(nullptr, true);
    EXPECT_TRUE(skinned->_skinContainers[1].Renderer->sceneObject().activeSelf()) << "other looks are ignored";
    ASSERT_NE(dynamic_cast<const RendererSkinInfo*>(skinned->CurrentSkinInfo()), nullptr);
    // Applies the remembered hat look again, which shows that the ignored calls did not replace
    // it. The torso goes dark this time even though that look was last set with false.
    skinned->RefreshSkin();
    EXPECT_FALSE(skinned->_skinContainers[1].Renderer->sceneObject().activeSelf()) << "the hat look has no torso";
    EXPECT_TRUE(skinned->_skinContainers[0].Renderer->sceneObject().activeSelf());
}

// The donor's bones belong to another hierarchy, so each is swapped for the bone of the same name
// under the character's own skeleton. Two donor bones become one here: Spine maps to the outer
// Spine, and Head is left out.
TEST_F(SkinVisualsTest, BonesAreTakenByNameTheFirstOfTwoNamesakesWinning) {
    Ref<SceneObject> skeleton = SceneObject::Create("Skeleton");
    Ref<SceneObject> first = SceneObject::Create("Spine", &skeleton->transform());
    // This second Spine sits below the first, so the search meets the outer one earlier and must
    // not let the inner one replace it.
    SceneObject::Create("Spine", &first->transform());
    Ref<SceneObject> ignored = SceneObject::Create("Head", &skeleton->transform());
    skinned->_skeletonRoot = &skeleton->transform();
    // Head exists in the skeleton under the same name as the donor's, so its absence from the
    // result comes from this list and not from a failed lookup.
    skinned->_ignoredBones = {&ignored->transform()};

    Ref<SceneObject> donorBones = SceneObject::Create("DonorBones");
    Ref<SceneObject> spine = SceneObject::Create("Spine", &donorBones->transform());
    Ref<SceneObject> head = SceneObject::Create("Head", &donorBones->transform());
    auto* donor = SceneObject::Create("Donor")->AddComponent<engine::SkinnedMeshRenderer>();
    donor->SetBones({&spine->transform(), &head->transform()});
    // Both slots share one donor, so the loop below checks that the mapping is done for each part
    // and not just for the first.
    const DefaultSkinInfo look = Look({Element(SkinType::Hat, nullptr, {}, donor), Element(SkinType::Torso, nullptr, {}, donor)});
    skinned->SetSkin(&look, true);
    for (const SkinContainerInfo& part : skinned->SkinContainers())
        EXPECT_EQ(part.Renderer->bones(), std::vector<Ref<Transform>>{&first->transform()})
            << "the namesake found first, the ignored head dropped";
}

// Copies from plain parts to skinned ones, so the mesh moves from a filter to a renderer, and the
// enabled state goes with it.
TEST_F(SkinVisualsTest, CopyToNeedsAsManyPartsAndMatchesThemBySlot) {
    Ref<engine::Mesh> hat = DataAsset::Create<engine::Mesh>();
    meshes->_skinContainers[0].Filter->SetSharedMesh(hat);
    meshes->_skinContainers[1].Renderer->SetEnabled(false);

    // The target lists its slots the other way round.
    auto* target = SceneObject::Create("Target")->AddComponent<CharacterSkinController>();
    // With the slots reversed, the hat mesh has to arrive at index 1 and the disabled torso at
    // index 0; a copy by index would swap them.
    for (SkinType slot : {SkinType::Torso, SkinType::Hat})
        target->_skinContainers.push_back(
            {slot, SceneObject::Create("Part")->AddComponent<engine::SkinnedMeshRenderer>()});
    meshes->CopyTo(*target);
    EXPECT_EQ(target->_skinContainers[1].Renderer->sharedMesh(), hat);
    EXPECT_FALSE(target->_skinContainers[0].Renderer->enabled());
    EXPECT_TRUE(target->_skinContainers[1].Renderer->enabled());

    auto* larger = SceneObject::Create("Larger")->AddComponent<CharacterMeshRendererSkinController>();
    // These filters have no mesh, so a copy that went ahead despite the 3 to 2 mismatch could show
    // up as a lost hat mesh on the target.
    for (int i = 0; i < 3; ++i) {
        Ref<SceneObject> part = SceneObject::Create("Part");
        larger->_skinContainers.push_back(
            {SkinType::Hat, part->AddComponent<engine::MeshRenderer>(), part->AddComponent<engine::MeshFilter>()});
    }
    larger->CopyTo(*meshes);
    EXPECT_EQ(meshes->_skinContainers[0].Filter->sharedMesh(), hat) << "3 parts onto 2: nothing";
}

// Contrasts two ways of placing copies: the object applier replaces what it placed before, while
// the weapon visual adds a model each time and takes back just the latest.
TEST_F(SkinVisualsTest, ObjectsAndWeaponModelsArePlacedAndCleared) {
    Ref<SceneObject> hatTemplate = SceneObject::CreateTemplate("Cap");
    auto* objects = SceneObject::Create("Doll")->AddComponent<CharacterObjectsSkinController>();
    Ref<SceneObject> left = SceneObject::Create("Left"), right = SceneObject::Create("Right");
    CharacterObjectsSkinController::SkinContainerInfo hatPart;
    hatPart.SkinType = SkinType::Hat;
    // One slot may have several points, and each gets its own copy of the template, so a single
    // hat element yields two objects.
    hatPart.SkinPoint = {&left->transform(), &right->transform()};
    objects->_skinContainers.push_back(hatPart);
    ObjectSkinInfo look;
    look.SkinElements = {{SkinType::Hat, hatTemplate}};
    objects->SetSkin(&look, false);
    // Applied twice on purpose: if the first pair were kept, the total would be 4 instead of 2.
    objects->SetSkin(&look, false);
    // Children are counted only after a Step, here and in the checks below, so that the removals
    // have taken effect.
    Step();
    EXPECT_EQ(left->transform().childCount() + right->transform().childCount(), 2) << "the first copies went";
    ObjectSkinInfo other;
    // The look is empty and the flag is true, which would hide a renderer part. Placed objects
    // stay until another look dresses the slot or ClearAll runs.
    objects->SetSkin(&other, true);
    Step();
    EXPECT_EQ(left->transform().childCount(), 1) << "a slot the look does not dress keeps its copy";
    objects->ClearAll();
    Step();
    EXPECT_EQ(left->transform().childCount(), 0);

    Ref<SceneObject> model = SceneObject::CreateTemplate("GunModel");
    auto* visual = SceneObject::Create("Preview")->AddComponent<WeaponSkinVisual>();
    // The model copies are parented here, so the root is set before Initialize and before the
    // first SetSkin.
    visual->_root = &SceneObject::Create("Root")->transform();
    WeaponSkinInfo gun;
    gun.WeaponInfo.WeaponShopTemplate = &model->transform();
    visual->Initialize();
    visual->SetSkin(&gun, true);
    visual->SetSkin(&gun, true);
    // Two copies hang under the root at this point, and Dispose brings the count from 2 to 1. Code
    // that sets a skin repeatedly cannot rely on one Dispose to empty the root.
    visual->Dispose();
    Step();
    EXPECT_EQ(visual->_root->childCount(), 1) << "only the second copy is removed";
}

}  // namespace
}  // namespace game
