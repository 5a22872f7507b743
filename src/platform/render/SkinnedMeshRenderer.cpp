/*
 * Computes the world box of a skinned mesh, keeps blend shape weights and bakes the current pose
 * into a plain mesh. BakeMesh copies the source vertices, adds each shape's offset, then moves the
 * result by the bones, so shapes act in the bind pose. The baked vertices are in this renderer's
 * local space. The target receives positions, uv and triangles, with bounds and any normals
 * recalculated; bone data and shapes are cleared from it.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Fields.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
    // The local box is relative to the root bone when one is set, so it follows the skeleton
    // rather than this object.
    const Transform* space = rootBone_ ? rootBone_.Get() : &transform();
    return TransformBounds(space->localToWorldMatrix(), localBounds_);
}

bool SkinnedMeshRenderer::CheckShapeIndex(int index) const {
    const int count = sharedMesh_ ? sharedMesh_->blendShapeCount() : 0;
    if (index >= 0 && index < count) return true;
    Debug::LogError("SkinnedMeshRenderer '" + name() + "': blend shape index " + std::to_string(index) +
                    " is out of bounds (size=" + std::to_string(count) + ")");
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!CheckShapeIndex(index)) return 0;
    const auto i = static_cast<size_t>(index);
    // The weight list may be shorter than the shape list; a missing entry reads as 0.
    return i < blendShapeWeights_.size() ? blendShapeWeights_[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckShapeIndex(index)) return;
    const auto i = static_cast<size_t>(index);
    // Setting index 3 on an empty list makes four entries, the first three 0.
    if (i >= blendShapeWeights_.size()) blendShapeWeights_.resize(i + 1, 0.0f);
    blendShapeWeights_[i] = weight;
}

namespace {

// The offset of one shape at a weight: between the two frames around it, from zero below the first.
void AddShape(const BlendShape& shape, float weight, std::vector<Vector3>& vertices) {
    if (shape.frames.empty() || weight == 0) return;
    size_t upper = 0;
    while (upper + 1 < shape.frames.size() && shape.frames[upper].weight < weight) ++upper;
    const BlendShapeFrame& hi = shape.frames[upper];
    const BlendShapeFrame* lo = upper > 0 ? &shape.frames[upper - 1] : nullptr;
    const float loWeight = lo ? lo->weight : 0.0f;
    const float span = hi.weight - loWeight;
    // With frames at 50 and 100, weight 75 gives t 0.5 and weight 150 gives t 2, so the shape
    // extrapolates past its last frame. A zero span cannot be divided by and takes the upper frame
    // whole.
    const float t = span != 0 ? (weight - loWeight) / span : 1.0f;
    for (size_t v = 0; v < vertices.size() && v < hi.deltaVertices.size(); ++v) {
        const Vector3 from = lo && v < lo->deltaVertices.size() ? lo->deltaVertices[v] : Vector3::zero();
        vertices[v] += from + (hi.deltaVertices[v] - from) * t;
    }
}

}  // namespace

void SkinnedMeshRenderer::BakeMesh(Mesh& target) const {
    if (!sharedMesh_) {
        target.Clear();
        return;
    }
    const Mesh& source = *sharedMesh_;
    std::vector<Vector3> vertices = source.vertices();
    for (int s = 0; s < source.blendShapeCount(); ++s)
        AddShape(source.blendShapes()[static_cast<size_t>(s)], GetBlendShapeWeight(s), vertices);

    const auto& weights = source.boneWeights();
    const auto& bindposes = source.bindposes();
    if (!weights.empty() && !bindposes.empty()) {
        const Matrix4x4& toLocal = transform().worldToLocalMatrix();
        // A bone missing from the list (or destroyed) contributes nothing; the other influences still count.
        auto boneMatrix = [&](int bone, Matrix4x4& out) {
            if (bone < 0 || static_cast<size_t>(bone) >= bones_.size() ||
                static_cast<size_t>(bone) >= bindposes.size() || !bones_[static_cast<size_t>(bone)])
                return false;
            // Read right to left: bind-pose mesh space to bone space, to world, to this renderer's
            // local space.
            out = toLocal * bones_[static_cast<size_t>(bone)]->localToWorldMatrix() *
                  bindposes[static_cast<size_t>(bone)];
            return true;
        };
        for (size_t v = 0; v < vertices.size() && v < weights.size(); ++v) {
            const BoneWeight& w = weights[v];
            const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
            const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
            Vector3 sum = Vector3::zero();
            float total = 0;
            for (int k = 0; k < 4; ++k) {
                Matrix4x4 m;
                if (weight[k] == 0 || !boneMatrix(index[k], m)) continue;
                sum += m.MultiplyPoint3x4(vertices[v]) * weight[k];
                total += weight[k];
            }
            // Dividing by the weights that counted stops a missing bone from pulling the vertex
            // towards the origin: influences of 0.5 and 0.25 are divided by 0.75. With no usable
            // influence the vertex keeps its shaped position.
            if (total > 0) vertices[v] = sum / total;
        }
    }

    // Everything is read before the target is cleared: it may be the shared mesh itself.
    std::vector<Vector2> uv = source.uv();
    std::vector<std::vector<int>> submeshes;
    for (int s = 0; s < source.subMeshCount(); ++s) submeshes.push_back(source.GetTriangles(s));
    const bool hadNormals = !source.normals().empty();
    target.Clear();
    // Vertices go first, because the uv length and the triangle indices are checked against them.
    target.SetVertices(std::move(vertices));
    target.SetUV(std::move(uv));
    // Passing false skips the bounds for each submesh; one pass afterwards covers them all.
    for (size_t s = 0; s < submeshes.size(); ++s)
        target.SetTriangles(std::move(submeshes[s]), static_cast<int>(s), false);
    target.RecalculateBounds();
    if (hadNormals) target.RecalculateNormals();
}

void SkinnedMeshRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor("sharedMesh", sharedMesh_);
    visitor("bones", bones_);
    visitor("rootBone", rootBone_);
    visitor("localBoundsCenter", localBounds_.center);
    visitor("localBoundsExtents", localBounds_.extents);
    visitor("blendShapeWeights", blendShapeWeights_);
}

}  // namespace engine
