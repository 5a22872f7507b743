/*
 * Checks mesh data and the two renderers that use it: geometry validation, bounds, normals,
 * submeshes, blend shapes, copying and skinning. Most tests start from one shared quad and change
 * it, so its corner order and winding decide the expected numbers. Invalid input must leave the
 * mesh as it was and log an error, which the tests count exactly. The skinning tests go on from
 * the mesh to a SkinnedMeshRenderer, whose bones and blend weights shape its bounds and the baked
 * result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTestSupport.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using engine::BoneWeight;
using engine::Bounds;
using engine::DataAsset;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector3;
using mathtest::Near;

namespace {

class MeshTest : public test::EngineTest {
protected:
    // A unit quad in the x-y plane facing −Z (toward a camera looking down +Z).
    Ref<Mesh> Quad() {
        Ref<Mesh> mesh = DataAsset::Create<Mesh>();
        mesh->SetName("Quad");
        // Vertices go in before triangles, because indices are checked against the vertex count
        // and an index past the end is refused.
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        // Both triangles run clockwise as seen from -Z and share corners 0 and 2.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
};

TEST_F(MeshTest, TrianglesRecalculateTheBounds) {
    Ref<Mesh> mesh = Quad();
    // Nothing asked for the bounds: setting the triangles worked them out.
    EXPECT_TRUE(Near(mesh->bounds().center, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(mesh->bounds().size(), {1, 1, 0}));
    // Moving vertices alone keeps the old box until asked.
    mesh->SetVertices({{-2, 0, 0}, {0, 3, 0}, {1, 1, 4}, {1, 0, 0}});
    EXPECT_TRUE(Near(mesh->bounds().size(), {1, 1, 0}));
    mesh->RecalculateBounds();
    EXPECT_TRUE(Near(mesh->bounds().min(), {-2, 0, 0}));
    EXPECT_TRUE(Near(mesh->bounds().max(), {1, 3, 4}));
}

TEST_F(MeshTest, EmptyMeshHasAZeroBox) {
    Ref<Mesh> mesh = DataAsset::Create<Mesh>();
    // With no vertices there is no minimum or maximum to take, so the result must be the default
    // box and not leftover extremes.
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds(), Bounds());
    // Even an empty mesh has one submesh.
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_TRUE(mesh->triangles().empty());
}

TEST_F(MeshTest, NormalsFaceTheFrontOfClockwiseTriangles) {
    Ref<Mesh> mesh = Quad();
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    // For corners 0, 1, 2 the cross product of (0, 1, 0) and (1, 1, 0) is (0, 0, -1), which is
    // back. Reversing the winding would flip it.
    for (const Vector3& n : mesh->normals()) EXPECT_TRUE(Near(n, Vector3::back()));
}

TEST_F(MeshTest, InvalidGeometryIsRefused) {
    ExpectErrors();
    Ref<Mesh> mesh = Quad();
    // Index 9 has no vertex among the four.
    mesh->SetTriangles({0, 1, 9});
    // Two indices do not make a whole triangle.
    mesh->SetTriangles({0, 1});
    // Shrinking to one vertex would leave the existing triangles pointing past the end.
    mesh->SetVertices({{0, 0, 0}});
    // Normals must match the vertices in number: one does not do for four.
    mesh->SetNormals({Vector3::up()});
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->GetTriangles(3).empty());
    // Four refused setters and the read of submesh 3, which does not exist, log one error apiece.
    EXPECT_EQ(log.Count(engine::LogType::Error), 5u);
}

TEST_F(MeshTest, SubmeshesListTheirOwnTriangles) {
    Ref<Mesh> mesh = Quad();
    // Writing to submesh 1 of a mesh that has one submesh adds the second.
    mesh->SetTriangles({0, 2, 3}, 1);
    mesh->SetTriangles({0, 1, 2}, 0);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    // The full list joins the submeshes by index, not in the order they were set.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // Without a submesh index the call replaces the whole list, so the second submesh goes away.
    mesh->SetTriangles({1, 2, 3});
    EXPECT_EQ(mesh->subMeshCount(), 1);
}

TEST_F(MeshTest, BlendShapesByNameAndFrame) {
    ExpectErrors();
    Ref<Mesh> mesh = Quad();
    std::vector<Vector3> up(4, Vector3::up());
    mesh->AddBlendShapeFrame("Fat", 100, up);
    mesh->AddBlendShapeFrame("Thin", 100, up);
    mesh->AddBlendShapeFrame("Fat", 50, up);                    // weights must rise
    mesh->AddBlendShapeFrame("Wide", 100, {Vector3::right()});  // one delta per vertex
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Thin"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Wide"), -1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "Fat");
    // The refused frame at 50 was not added to the existing shape, whose last frame is at 100.
    EXPECT_EQ(mesh->GetBlendShapeFrameCount(0), 1);
    // Two refused frames; looking up the unknown name "Wide" gives -1 without an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(MeshTest, CopyIsIndependent) {
    Ref<Mesh> mesh = Quad();
    mesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{1, 0, 0, 0, 1, 0, 0, 0}));
    Ref<Mesh> copy = mesh->Copy();
    copy->SetVertices({{9, 9, 9}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Vertex 0 was moved in the copy, so the original would read {9, 9, 9} if the two shared their
    // storage.
    EXPECT_TRUE(Near(mesh->vertices()[0], Vector3::zero()));
    EXPECT_EQ(copy->boneWeights().size(), 4u);
    EXPECT_EQ(copy->name(), "Quad (Instance)");
}

TEST_F(MeshTest, RendererBoundsAreInWorldSpace) {
    auto object = SceneObject::Create("Box");
    object->transform().SetPosition({10, 0, 0});
    object->transform().SetLocalScale({2, 2, 2});
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(Quad());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    const Bounds b = renderer->bounds();
    // The quad's x runs along world −z after the turn; its size doubles.
    EXPECT_TRUE(Near(b.center, {10, 1, -1}));
    // The quad is flat in its own z, which the turn lays along world x, hence the 0 there.
    EXPECT_TRUE(Near(b.size(), {0, 2, 2}));
}

TEST_F(MeshTest, SkinnedRendererKeepsBonesWeightsAndBounds) {
    ExpectErrors();
    Ref<Mesh> mesh = Quad();
    mesh->AddBlendShapeFrame("Fat", 100, std::vector<Vector3>(4, Vector3::forward()));
    auto object = SceneObject::Create("Body");
    auto bone = SceneObject::Create("Hips", &object->transform());
    auto* skin = object->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({Ref<Transform>(&bone->transform())});
    skin->SetRootBone(Ref<Transform>(&bone->transform()));
    // The box is given as centre and size, and is placed relative to the root bone.
    skin->SetLocalBounds(Bounds({0, 1, 0}, {1, 2, 1}));
    bone->transform().SetLocalPosition({0, 3, 0});
    // The bone was moved after the box was set, and the bounds follow it: 3 + 1 = 4.
    EXPECT_TRUE(Near(skin->bounds().center, {0, 4, 0}));

    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0);
    skin->SetBlendShapeWeight(0, 40);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 40);
    // The mesh has one blend shape, so index 1 is out of range. The write here and the read below
    // log an error apiece.
    skin->SetBlendShapeWeight(1, 10);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "out of bounds"), 2u);

    engine::Destroy(bone);
    Step();
    ASSERT_EQ(skin->bones().size(), 1u);
    // A destroyed bone leaves an empty slot. Removing the slot would shift the later bones, and
    // bone weights refer to them by index.
    EXPECT_EQ(skin->bones()[0], nullptr);
}

TEST_F(MeshTest, BakeMeshAppliesBlendShapesAndBones) {
    Ref<Mesh> mesh = Quad();
    mesh->AddBlendShapeFrame("Push", 100, std::vector<Vector3>(4, Vector3::forward()));
    // Four bone indices come first, then their four weights, so each vertex follows bone 0 in
    // full.
    mesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{0, 0, 0, 0, 1, 0, 0, 0}));
    mesh->SetBindposes({Matrix4x4::identity()});
    auto object = SceneObject::Create("Body");
    auto bone = SceneObject::Create("Bone", &object->transform());
    auto* skin = object->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({Ref<Transform>(&bone->transform())});
    // Half of the frame's weight of 100, so half its push: 0.5 along z.
    skin->SetBlendShapeWeight(0, 50);
    bone->transform().SetLocalPosition({0, 2, 0});

    Ref<Mesh> baked = DataAsset::Create<Mesh>();
    skin->BakeMesh(*baked);
    ASSERT_EQ(baked->vertexCount(), 4);
    // Corner 2 starts at {1, 1, 0}, the blend shape moves it to {1, 1, 0.5} and the bone lifts it
    // by 2 to {1, 3, 0.5}.
    EXPECT_TRUE(Near(baked->vertices()[2], {1, 3, 0.5f}));
    EXPECT_EQ(baked->triangles(), mesh->triangles());
}

}  // namespace
