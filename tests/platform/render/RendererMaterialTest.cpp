/*
 * Pins down when renderers and mesh filters share an asset and when they get a copy of their own.
 * Reading through sharedMaterial or sharedMesh hands out the common object, while the first read
 * through material or mesh makes a private copy and puts it in the slot. The renderer tests start
 * from two renderers on one white material, so a write through one side shows at once whether the
 * other is affected. The remaining tests cover the named properties of a material, its fallback
 * values and its render queue.
 */
#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/math/MathTestSupport.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::DataAsset;
using engine::Material;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Ref;
using engine::SceneObject;
using engine::Vector4;

namespace {

class RendererMaterialTest : public test::EngineTest {
protected:
    // The base SetUp runs first, before any asset or object is created. Both renderers then get
    // the same material through SetSharedMaterial, which makes no copy.
    void SetUp() override {
        test::EngineTest::SetUp();
        shared = DataAsset::Create<Material>();
        shared->SetName("Enemy");
        shared->SetColor(Color::white());
        a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
        b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
        a->SetSharedMaterial(shared);
        b->SetSharedMaterial(shared);
    }

    Ref<Material> shared;
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(RendererMaterialTest, TintingOneRendererLeavesTheOther) {
    // This read creates the copy belonging to a, so red lands on the copy. The original stays
    // white, both directly and as seen through b.
    a->material()->SetColor(Color::red());
    EXPECT_EQ(a->material()->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), shared);
    // The copy takes the original's name with " (Instance)" appended, so the two can be told
    // apart.
    EXPECT_EQ(a->material()->name(), "Enemy (Instance)");
}

TEST_F(RendererMaterialTest, MaterialCopiesOnlyOnFirstRead) {
    Ref<Material> first = a->material();
    EXPECT_NE(first, shared);
    EXPECT_EQ(a->material(), first);
    // The copy has replaced the original in the slot, so even the shared accessor returns it from
    // now on.
    EXPECT_EQ(a->sharedMaterial(), first);
    // A new shared material is copied again on the next read.
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->material(), first);
}

TEST_F(RendererMaterialTest, SharedMaterialChangesReachEveryUser) {
    // No copy is made on this path: the write goes to the one object that both renderers use.
    a->sharedMaterial()->SetColor(Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());
}

TEST_F(RendererMaterialTest, AssignedMaterialIsTheRenderersOwn) {
    Ref<Material> face = DataAsset::Create<Material>();
    // An assigned material already counts as the renderer's own, so the next read returns this
    // very object and not a copy of it.
    a->SetMaterial(face);
    EXPECT_EQ(a->material(), face);
    EXPECT_EQ(a->sharedMaterial(), face);
}

TEST_F(RendererMaterialTest, MaterialsCopyEverySlotAndSkipEmptyOnes) {
    Ref<Material> second = DataAsset::Create<Material>();
    // The empty middle slot has to keep its place. Were it dropped, the copy of the second
    // material would move from index 2 to 1 and the size would be 2.
    a->SetSharedMaterials({shared, nullptr, second});
    auto own = a->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], shared);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], second);
    // The slot list belongs to one renderer: b still has the single slot from SetUp.
    EXPECT_EQ(b->sharedMaterials().size(), 1u);
}

TEST_F(RendererMaterialTest, CopiesDieWithTheirRenderer) {
    Ref<Material> copy = a->material();
    engine::Destroy(a->sceneObject());
    Step();
    // The test still holds a Ref to the copy, yet it reads as null, so holding a Ref does not keep
    // the copy alive. The shared material was made by the test, not by the renderer, and survives.
    EXPECT_EQ(copy, nullptr);
    EXPECT_NE(shared, nullptr);
}

TEST_F(RendererMaterialTest, NoMaterialReadsAsNull) {
    MeshRenderer* bare = SceneObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_TRUE(bare->materials().empty());
}

TEST_F(RendererMaterialTest, InstantiatedRendererSharesTheMaterial) {
    // At this point a has not read material(), so its slot still holds the shared original and the
    // clone receives that same object. Tinting the clone then makes a copy for the clone alone.
    Ref<SceneObject> copy = engine::Instantiate(a->sceneObject());
    auto* renderer = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    renderer->material()->SetColor(Color::green());
    EXPECT_EQ(a->sharedMaterial()->color(), Color::white());
}

TEST_F(RendererMaterialTest, DisablingRendererKeepsItsState) {
    a->SetEnabled(false);
    EXPECT_FALSE(a->enabled());
    // Disabling the component is enough to make this false, although its scene object was not
    // touched.
    EXPECT_FALSE(a->isActiveAndEnabled());
    a->SetEnabled(true);
    EXPECT_TRUE(a->isActiveAndEnabled());
}

class MaterialTest : public test::EngineTest {};

TEST_F(MaterialTest, PropertiesByName) {
    Ref<Material> m = DataAsset::Create<Material>();
    // A new material starts with _Color but without _Glossiness. Setting a property that is not
    // there yet adds it, with no error logged.
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_FALSE(m->HasProperty("_Glossiness"));
    m->SetFloat("_Glossiness", 0.25f);
    m->SetVector("_Offset", Vector4(1, 2, 3, 4));
    m->SetTexture("_MainTex", "Skins/Red");
    m->SetColor("_EmissionColor", Color::yellow());
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m->GetVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m->mainTexture(), "Skins/Red");
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::yellow());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    Ref<Material> copy = m->Copy();
    copy->SetFloat("_Glossiness", 1);
    // Values are copied, not linked: writing 1 to the copy leaves 0.25 in the source, while the
    // untouched vector is equal in both.
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(copy->GetVector("_Offset"), Vector4(1, 2, 3, 4));
}

TEST_F(MaterialTest, MissingPropertyLogsAndGivesZero) {
    ExpectErrors();
    Ref<Material> m = DataAsset::Create<Material>();
    // Each getter returns the zero value of its type and logs one error, so three reads of three
    // missing names give three messages.
    EXPECT_EQ(m->GetColor("_Tint"), Color::clear());
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0);
    EXPECT_EQ(m->GetTexture("_BumpMap"), "");
    EXPECT_EQ(log.Count(engine::LogType::Error, "doesn't have"), 3u);
    m->SetRenderQueue(3000);
    EXPECT_EQ(m->renderQueue(), 3000);
    // Any negative queue tried here, -1 as well as -7, falls back to the geometry queue and
    // replaces the 3000 set before.
    m->SetRenderQueue(-1);
    EXPECT_EQ(m->renderQueue(), Material::kGeometryQueue);
    m->SetRenderQueue(-7);
    EXPECT_EQ(m->renderQueue(), Material::kGeometryQueue);
}

class MeshFilterTest : public test::EngineTest {};

TEST_F(MeshFilterTest, MeshCopiesOnFirstRead) {
    Ref<Mesh> shared = DataAsset::Create<Mesh>();
    shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    auto* first = SceneObject::Create("A")->AddComponent<MeshFilter>();
    auto* second = SceneObject::Create("B")->AddComponent<MeshFilter>();
    first->SetSharedMesh(shared);
    second->SetSharedMesh(shared);
    Ref<Mesh> own = first->mesh();
    // Only the first vertex differs from the shared mesh, so reading vertex 0 through the second
    // filter shows whether the write leaked into the shared object.
    own->SetVertices({{5, 5, 5}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(first->mesh(), own);
    EXPECT_EQ(second->sharedMesh()->vertices()[0], engine::Vector3::zero());
    // Without a mesh the filter makes an empty one.
    auto* empty = SceneObject::Create("C")->AddComponent<MeshFilter>();
    ASSERT_NE(empty->mesh(), nullptr);
    // The mesh made on demand has no vertices, so callers get an object to fill instead of null.
    EXPECT_EQ(empty->mesh()->vertexCount(), 0);
}

}  // namespace
