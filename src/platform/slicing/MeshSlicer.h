#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace engine {

class SkinnedMeshRenderer;

// One side of a cut, as plain arrays (so a worker thread may fill it): the mesh's submeshes clipped to the side,
// then the cap as one more submesh.
struct MeshCutSide {
    // A cut loop: cap vertices [first, first + count), in order around the loop.
    struct Loop {
        int first = 0;
        int count = 0;
    };

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty when the mesh has none
    std::vector<Vector2> uv;       // empty when the mesh has none
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    std::vector<std::vector<int>> submeshes;
    // The closed loops the cap fills, so a caller can dress the cut edges.
    std::vector<Loop> loops;

    int capSubmesh() const { return static_cast<int>(submeshes.size()) - 1; }
    // A new mesh asset of this side, named `name` (main thread).
    Ref<Mesh> ToMesh(const std::string& name) const;
};

// The two parts of a cut: behind the plane (negative) and in front of it (positive).
struct MeshCut {
    bool cut = false;
    MeshCutSide negative;
    MeshCutSide positive;
};

// Cuts triangle meshes by a plane into the parts behind and in front of it. A closed mesh gives two closed parts
// whose volumes add up to the mesh's: split edges get one new vertex each (exactly on the plane, normal, UV and bone
// weights interpolated), shared by both sides, and the cross-section is filled by a cap of the same triangles on
// both sides, facing out of each. A slicer keeps its buffers (and those of the result it fills) from cut to cut.
class MeshSlicer {
public:
    // Points closer to the plane than this share of the mesh's size count as on it, so no sliver is made.
    static constexpr double kPlaneTolerance = 1e-5;

    MeshSlicer();
    ~MeshSlicer();
    MeshSlicer(const MeshSlicer&) = delete;
    MeshSlicer& operator=(const MeshSlicer&) = delete;

    // The plane is in the mesh's space. False, with `result.cut` false, when every triangle is on one side, or for
    // bad input (a non-finite vertex or plane, a zero plane normal: an error naming the mesh).
    bool Cut(const Mesh& mesh, const Plane& plane, MeshCut& result);
    // Cuts the renderer's shared mesh where its current pose meets the plane (in the renderer's space); the parts
    // carry the bind-pose attributes, the bone weights and the bind poses, so each still skins with the same bones.
    // It reads the bones' transforms, so it runs on the main thread; the mesh overload reads only the mesh.
    bool Cut(const SkinnedMeshRenderer& renderer, const Plane& plane, MeshCut& result);

private:
    struct Work;

    // `posed` decides the sides and the cap's shape; the attributes come from `mesh`.
    bool CutPosed(const Mesh& mesh, std::span<const Vector3> posed, const Plane& plane, MeshCut& result);
    void SplitTriangles(const Mesh& mesh, MeshCut& result);
    void BuildCaps(const Mesh& mesh, MeshCut& result);

    std::unique_ptr<Work> work_;
};

}  // namespace engine
