#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws a mesh deformed by a skeleton of transforms and by blend shapes. Headless no pose is computed: the bone
// list, root bone, bounds and weights are kept exactly as the game sets them.
class SkinnedMeshRenderer final : public Renderer {
    ENGINE_TYPE(SkinnedMeshRenderer, Renderer)

public:
    SkinnedMeshRenderer() = default;

    Ref<Mesh> sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(Ref<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    // Bone i pairs with the mesh's bind pose i. A destroyed bone reads as null in the list.
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Ref<Transform> rootBone() const { return rootBone_; }
    void SetRootBone(Ref<Transform> bone) { rootBone_ = std::move(bone); }

    // In the space of the root bone (of this object without one).
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    Bounds bounds() const override;

    // Weights by blend-shape index of the shared mesh, 0 until set (100 is a full shape). An index outside the
    // mesh's shapes logs an error; the read gives 0 and the write does nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The mesh as drawn now, in this object's space: blend shapes applied at their weights, and, when the mesh has
    // bone weights and bind poses, each vertex carried by its bones. The result replaces `target`'s geometry;
    // normals, when the mesh has them, are recomputed from the baked positions.
    void BakeMesh(Mesh& target) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool CheckShapeIndex(int index) const;

    Ref<Mesh> sharedMesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    Bounds localBounds_;
    std::vector<float> blendShapeWeights_;
};

}  // namespace engine
