/*
 * Holds vertex data, triangle indices per submesh, bone weights and blend shapes, and checks them
 * against each other. The vertex array is the reference: normals, uv and bone weights are empty or
 * as long as it, triangle indices must fall inside it, and blend shape deltas must match its
 * length. Vertices therefore have to be set before the rest. A setter that refuses its input
 * leaves the mesh unchanged, while AfterFieldsWritten drops content that does not fit. Bounds are
 * stored, not computed on reading.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"

namespace engine {

void BoneWeight::VisitFields(FieldVisitor& visitor) {
    visitor("boneIndex0", boneIndex0);
    visitor("boneIndex1", boneIndex1);
    visitor("boneIndex2", boneIndex2);
    visitor("boneIndex3", boneIndex3);
    visitor("weight0", weight0);
    visitor("weight1", weight1);
    visitor("weight2", weight2);
    visitor("weight3", weight3);
}

void BlendShapeFrame::VisitFields(FieldVisitor& visitor) {
    visitor("weight", weight);
    visitor("deltaVertices", deltaVertices);
    visitor("deltaNormals", deltaNormals);
}

void BlendShape::VisitFields(FieldVisitor& visitor) {
    visitor("name", name);
    visitor("frames", frames);
}

Ref<Mesh> Mesh::Copy() const {
    Ref<Mesh> copy = DataAsset::Create<Mesh>();
    copy->SetName(name() + " (Instance)");
    // The fields are assigned directly, past the setters, so the bounds arrive as they stand in
    // the source instead of being recomputed.
    copy->vertices_ = vertices_;
    copy->normals_ = normals_;
    copy->uv_ = uv_;
    copy->submeshes_ = submeshes_;
    copy->boneWeights_ = boneWeights_;
    copy->bindposes_ = bindposes_;
    copy->blendShapes_ = blendShapes_;
    copy->bounds_ = bounds_;
    return copy;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    // A cleared mesh still has one empty submesh. SetSubMeshCount and AfterFieldsWritten keep the
    // same minimum.
    submeshes_.assign(1, {});
    boneWeights_.clear();
    bindposes_.clear();
    blendShapes_.clear();
    bounds_ = Bounds();
}

int Mesh::HighestIndex() const {
    // -1 stands for no triangles, which lets SetVertices accept an array of any length, even an
    // empty one.
    int highest = -1;
    for (const auto& submesh : submeshes_)
        for (int index : submesh) highest = std::max(highest, index);
    return highest;
}

bool Mesh::FitsVertices(size_t count, const char* field) const {
    // An empty array fits any mesh; passing one is how a channel is removed.
    if (count == 0 || count == vertices_.size()) return true;
    FieldErrors::Report(
        *this, field,
        std::to_string(count) + " entries but the mesh has " + std::to_string(vertices_.size()) + " vertices");
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // A highest index of 5 needs at least 6 vertices: 5 are refused, 6 accepted. To shrink a mesh,
    // replace its triangles or call Clear first.
    if (HighestIndex() >= static_cast<int>(vertices.size())) {
        Debug::LogError("Mesh '" + name() + "': the new vertex array has " + std::to_string(vertices.size()) +
                        " vertices, fewer than the triangles reference; ignored.");
        return;
    }
    // Read before the move, which leaves the parameter without its contents.
    const size_t count = vertices.size();
    vertices_ = std::move(vertices);
    // Data of vanished vertices would be read against the wrong positions.
    if (normals_.size() != count) normals_.clear();
    if (uv_.size() != count) uv_.clear();
    if (boneWeights_.size() != count) boneWeights_.clear();
    std::erase_if(blendShapes_, [count](const BlendShape& shape) {
        // The first frame can speak for the whole shape, because CheckBlendShapeFrame holds every
        // frame to the same vertex count.
        return !shape.frames.empty() && shape.frames.front().deltaVertices.size() != count;
    });
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (FitsVertices(normals.size(), "normals")) normals_ = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (FitsVertices(uv.size(), "uv")) uv_ = std::move(uv);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    if (FitsVertices(weights.size(), "boneWeights")) boneWeights_ = std::move(weights);
}

bool Mesh::CheckTriangles(const std::vector<int>& triangles, const char* field) const {
    // An empty list passes this and the loop below, so it can be used to clear triangles.
    if (triangles.size() % 3 != 0) {
        FieldErrors::Report(*this, field, std::to_string(triangles.size()) + " indices, not a multiple of 3");
        return false;
    }
    const int count = vertexCount();
    for (int index : triangles) {
        // The first bad index ends the check, giving one report however many are wrong.
        if (index < 0 || index >= count) {
            FieldErrors::Report(*this, field,
                                "references vertex " + std::to_string(index) + " of " + std::to_string(count));
            return false;
        }
    }
    return true;
}

bool Mesh::CheckBlendShapeFrame(const std::string& shapeName, const BlendShapeFrame& frame,
                                const BlendShapeFrame* previous) const {
    const size_t count = vertices_.size();
    // Delta normals are optional: none at all, or one per vertex. Delta vertices are required.
    if (frame.deltaVertices.size() != count || (!frame.deltaNormals.empty() && frame.deltaNormals.size() != count)) {
        FieldErrors::Report(
            *this, "blendShapes",
            "blend shape '" + shapeName + "' needs one delta per vertex (" + std::to_string(count) + ")");
        return false;
    }
    // Weights must rise strictly, and the negated test refuses NaN along with equal weights. After
    // a frame at 50, 100 passes and another 50 does not. The first frame has nothing to be
    // compared with.
    if (previous && !(frame.weight > previous->weight)) {
        FieldErrors::Report(*this, "blendShapes", "frame weights of blend shape '" + shapeName + "' must rise");
        return false;
    }
    return true;
}

void Mesh::AfterFieldsWritten() {
    // Vertices are taken as written and everything else is measured against them. A channel of the
    // wrong length is dropped whole, since its entries could not be matched to vertices.
    if (!FitsVertices(normals_.size(), "normals")) normals_.clear();
    if (!FitsVertices(uv_.size(), "uv")) uv_.clear();
    if (!FitsVertices(boneWeights_.size(), "boneWeights")) boneWeights_.clear();
    // One bad submesh discards them all; removing it alone would renumber those after it.
    if (!std::all_of(submeshes_.begin(), submeshes_.end(),
                     [this](const std::vector<int>& triangles) { return CheckTriangles(triangles, "submeshes"); }))
        submeshes_.clear();
    if (submeshes_.empty()) submeshes_.assign(1, {});
    for (const BlendShape& shape : blendShapes_) {
        for (size_t i = 0; i < shape.frames.size(); ++i) {
            if (!CheckBlendShapeFrame(shape.name, shape.frames[i], i > 0 ? &shape.frames[i - 1] : nullptr)) {
                blendShapes_.clear();
                // The return is needed: clear() has just destroyed the elements that both loops
                // are walking over.
                return;
            }
        }
    }
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    // Joined in submesh order; the borders between submeshes are lost in the result.
    for (const auto& submesh : submeshes_) all.insert(all.end(), submesh.begin(), submesh.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (!CheckTriangles(triangles, "triangles")) return;
    // All earlier submeshes are replaced by this single one.
    submeshes_.assign(1, std::move(triangles));
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
    if (submesh < 0) {
        Debug::LogError("Mesh '" + name() + "': submesh index " + std::to_string(submesh) + " is negative; ignored.");
        return;
    }
    // Checked before the resize below, so a refused list does not leave extra submeshes behind.
    if (!CheckTriangles(triangles, "triangles")) return;
    // Gaps are filled with empty submeshes: writing index 3 on a mesh with one submesh makes four,
    // with 1 and 2 empty.
    if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
    submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
    // Bounds depend on the vertices alone, so a caller filling several submeshes can pass false
    // and recompute once.
    if (calculateBounds) RecalculateBounds();
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogError("Mesh '" + name() + "': submesh " + std::to_string(submesh) + " out of range (" +
                        std::to_string(subMeshCount()) + " submeshes).");
        return {};
    }
    return submeshes_[static_cast<size_t>(submesh)];
}

std::span<const int> Mesh::SubMeshTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return {};
    // A view of the stored indices without a copy, valid only until the submeshes change. Unlike
    // GetTriangles, an index out of range gives an empty result without logging.
    return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::SetSubMeshCount(int count) {
    // Shrinking discards the last submeshes with their triangles, and growing adds empty ones. A
    // count of 0 or less becomes 1.
    submeshes_.resize(static_cast<size_t>(std::max(count, 1)));
}

void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
    BlendShapeFrame frame{frameWeight, std::move(deltaVertices), std::move(deltaNormals)};
    const int index = GetBlendShapeIndex(shapeName);
    // Points into blendShapes_, which is not changed until the frame is stored below. Null means
    // the name is new.
    auto* frames = index < 0 ? nullptr : &blendShapes_[static_cast<size_t>(index)].frames;
    const BlendShapeFrame* previous = frames && !frames->empty() ? &frames->back() : nullptr;
    // Comes before both branches, so a refused first frame does not leave an empty shape behind.
    if (!CheckBlendShapeFrame(shapeName, frame, previous)) return;
    if (frames)
        frames->push_back(std::move(frame));
    else
        blendShapes_.push_back(BlendShape{shapeName, {std::move(frame)}});
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int shapeIndex) const {
    if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) {
        Debug::LogError("Mesh '" + name() + "': blend shape index " + std::to_string(shapeIndex) + " out of range.");
        return {};
    }
    return blendShapes_[static_cast<size_t>(shapeIndex)].name;
}

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const {
    if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) {
        Debug::LogError("Mesh '" + name() + "': blend shape index " + std::to_string(shapeIndex) + " out of range.");
        return 0;
    }
    return static_cast<int>(blendShapes_[static_cast<size_t>(shapeIndex)].frames.size());
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        // An empty mesh gets default bounds; front() below needs at least one vertex.
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it. Vertices that no triangle uses count too.
    Vector3 low = vertices_.front(), high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds_.SetMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    // One sum per vertex across all submeshes, so faces sharing a vertex blend even over a submesh
    // border. Vertices duplicated at the same position keep separate normals.
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
    for (const auto& submesh : submeshes_) {
        // The i + 2 bound leaves out an incomplete triangle at the end of a list.
        for (size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const int a = submesh[i], b = submesh[i + 1], c = submesh[i + 2];
            // Content writes the lists directly, past the checks of the setters.
            const int count = vertexCount();
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    // Normalizing waits until all faces are added; doing it per face would lose the weighting by
    // area.
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
}

void Mesh::VisitFields(FieldVisitor& visitor) {
    DataAsset::VisitFields(visitor);
    visitor("vertices", vertices_);
    visitor("normals", normals_);
    visitor("uv", uv_);
    visitor("submeshes", submeshes_);
    visitor("boneWeights", boneWeights_);
    visitor("bindposes", bindposes_);
    visitor("blendShapes", blendShapes_);
    // The bounds are visited as two separate values and AfterFieldsWritten does not recompute
    // them, so content keeps the box it gives.
    visitor("boundsCenter", bounds_.center);
    visitor("boundsExtents", bounds_.extents);
}

}  // namespace engine
