#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// The four strongest bone influences of one vertex. Weights are expected to sum to 1; unused slots have weight 0.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0;
    float weight1 = 0;
    float weight2 = 0;
    float weight3 = 0;

    void VisitFields(FieldVisitor& visitor);
};

// One frame of a blend shape: offsets added to the vertices (and normals) at full weight.
struct BlendShapeFrame {
    float weight = 100;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // empty: the shape leaves the normals alone

    void VisitFields(FieldVisitor& visitor);
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;

    void VisitFields(FieldVisitor& visitor);
};

// Triangle geometry as the renderers, skinning, mesh colliders and the slicer read it. Front faces wind clockwise
// seen from their front (left-handed), so RecalculateNormals gives Cross(b - a, c - a).
//
// Every per-vertex array is either empty or exactly vertexCount() long; setters that would break that, or
// triangles that index past the vertices, log an error and change nothing.
class Mesh final : public DataAsset {
    ENGINE_TYPE(Mesh, DataAsset)

public:
    Mesh() = default;

    // A new mesh asset with the same geometry, named "<name> (Instance)" as per-object copies are.
    Ref<Mesh> Copy() const;
    // Removes all geometry, bone data and blend shapes; one empty submesh stays.
    void Clear();

    // Vertices
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Refused when the triangles reference vertices beyond the new count. Per-vertex arrays of another length are
    // dropped, as their vertices no longer exist.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);

    // Triangles: three vertex indices per triangle, per submesh. triangles() is every submesh in order.
    std::vector<int> triangles() const;
    // Replaces submesh 0 and drops the others. Recalculates the bounds, as assigning triangles does.
    void SetTriangles(std::vector<int> triangles);
    // A submesh index at or past subMeshCount() grows the count.
    void SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
    // Out-of-range submesh: an error and an empty list.
    std::vector<int> GetTriangles(int submesh) const;
    // The same without a copy, for readers that run every frame; out of range: empty, without an error.
    std::span<const int> SubMeshTriangles(int submesh) const;
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Fewer submeshes drop the last ones; at least one always exists.
    void SetSubMeshCount(int count);

    // Skinning
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    // One per bone of the skinned renderer: the inverse of the bone's matrix relative to the mesh at bind time.
    // Content gives each as the entries that differ from the identity ("bindposes": [{"m03": -1}]).
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

    // Blend shapes
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    // Adds a frame to the shape of that name (a new shape when none has it). The delta arrays must have one entry
    // per vertex (normals may be empty) and a shape's frame weights must rise; otherwise an error and no change.
    void AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});
    // −1 when no shape has the name.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    // Out-of-range index: an error and an empty name.
    std::string GetBlendShapeName(int shapeIndex) const;
    int GetBlendShapeFrameCount(int shapeIndex) const;
    void ClearBlendShapes() { blendShapes_.clear(); }

    // Bounds
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    // The box of all vertices (used by triangles or not); no vertices: a zero box at the origin.
    void RecalculateBounds();
    // Area-weighted average of the faces around each vertex; a vertex no triangle uses gets a zero normal.
    void RecalculateNormals();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Content is held to the setters' rules: a list that breaks one is that field's error and is left empty.
    void AfterFieldsWritten() override;

private:
    // The setters' rules, each reported as an error of `field` when broken.
    bool CheckTriangles(const std::vector<int>& triangles, const char* field) const;
    bool FitsVertices(size_t count, const char* field) const;
    bool CheckBlendShapeFrame(const std::string& shapeName, const BlendShapeFrame& frame,
                              const BlendShapeFrame* previous) const;
    int HighestIndex() const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<int>> submeshes_{std::vector<int>{}};
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

}  // namespace engine
