/*
 * Splits a triangle mesh by a plane into a negative and a positive half and closes both with a cap
 * where they were joined. Both Cut overloads end in CutPosed, which classifies vertices by signed
 * distance in the posed space, while the output attributes come from the mesh itself.
 * SplitTriangles then sorts or clips the triangles into the halves and records the edges lying on
 * the plane. BuildCaps depends on those records, so it runs second: it chains them into loops, has
 * CapTriangulator fill them and appends the triangles as the last submesh. The steps share the
 * scratch in Work, so one slicer can do only one cut at a time.
 */
#include "platform/slicing/MeshSlicer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/slicing/CapTriangulator.h"

namespace engine {

namespace {

// The values index the two-element per-side arrays, so they must stay 0 and 1.
enum Side : int { kNegative = 0, kPositive = 1 };

// Distances, crossings and plane coordinates are computed in double and narrowed to float only
// when stored in a vertex, so rounding does not build up between steps.
struct Double3 {
    double x = 0, y = 0, z = 0;
};

Double3 ToDouble(const Vector3& v) {
    return {v.x, v.y, v.z};
}

double Dot(const Double3& a, const Double3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Double3 Cross(const Double3& a, const Double3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector comes back as zero instead of dividing by zero; BuildCaps tests for that when it
// averages the cap normal.
Double3 Unit(const Double3& v) {
    const double length = std::sqrt(Dot(v, v));
    return length > 0 ? Double3{v.x / length, v.y / length, v.z / length} : Double3{};
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The difference is taken in double, so nearby floats lose nothing before scaling. With a.x = 2,
// b.x = 6 and t = 0.25 the result is 3.
Vector3 Lerp(const Vector3& a, const Vector3& b, double t) {
    return {static_cast<float>(a.x + (static_cast<double>(b.x) - a.x) * t),
            static_cast<float>(a.y + (static_cast<double>(b.y) - a.y) * t),
            static_cast<float>(a.z + (static_cast<double>(b.z) - a.z) * t)};
}

Vector2 Lerp(const Vector2& a, const Vector2& b, double t) {
    return {static_cast<float>(a.x + (static_cast<double>(b.x) - a.x) * t),
            static_cast<float>(a.y + (static_cast<double>(b.y) - a.y) * t)};
}

// The influences of both ends by bone, the four strongest kept (ties to the lower bone) and scaled to sum to 1.
BoneWeight Blend(const BoneWeight& a, const BoneWeight& b, double t) {
    // Two ends with four influences each give at most eight distinct bones, so the fixed arrays
    // cannot overflow.
    std::array<int, 8> bones{};
    std::array<double, 8> weights{};
    int count = 0;
    auto add = [&](int bone, float weight, double share) {
        // Unused influence slots have weight 0; skipping them keeps their bone index from taking
        // up an entry.
        if (weight <= 0) return;
        for (int i = 0; i < count; ++i) {
            if (bones[static_cast<size_t>(i)] == bone) {
                // A bone present at both ends is summed, not listed twice. At t = 0.5, bone 2 with
                // weight 1 on one end and 0.5 on the other gets 0.5 + 0.25 = 0.75.
                weights[static_cast<size_t>(i)] += weight * share;
                return;
            }
        }
        bones[static_cast<size_t>(count)] = bone;
        weights[static_cast<size_t>(count++)] = weight * share;
    };
    add(a.boneIndex0, a.weight0, 1 - t), add(a.boneIndex1, a.weight1, 1 - t);
    add(a.boneIndex2, a.weight2, 1 - t), add(a.boneIndex3, a.weight3, 1 - t);
    add(b.boneIndex0, b.weight0, t), add(b.boneIndex1, b.weight1, t);
    add(b.boneIndex2, b.weight2, t), add(b.boneIndex3, b.weight3, t);
    std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
    auto stronger = [&](int i, int j) {
        const auto si = static_cast<size_t>(i), sj = static_cast<size_t>(j);
        return weights[si] != weights[sj] ? weights[si] > weights[sj] : bones[si] < bones[sj];
    };
    // Insertion sort over indices, cheap for eight entries at most. The tie rule on the bone makes
    // the order independent of which end listed a bone first.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && stronger(order[static_cast<size_t>(j)], order[static_cast<size_t>(j - 1)]); --j)
            std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(j - 1)]);
    const int kept = std::min(count, 4);
    double total = 0;
    for (int i = 0; i < kept; ++i) total += weights[static_cast<size_t>(order[static_cast<size_t>(i)])];
    BoneWeight result;
    int* slotsBone[4] = {&result.boneIndex0, &result.boneIndex1, &result.boneIndex2, &result.boneIndex3};
    float* slotsWeight[4] = {&result.weight0, &result.weight1, &result.weight2, &result.weight3};
    // If neither end has a positive weight, count is 0, the loop does not run and nothing is
    // divided by the zero total; the result is then a default BoneWeight.
    for (int i = 0; i < kept; ++i) {
        const auto k = static_cast<size_t>(order[static_cast<size_t>(i)]);
        *slotsBone[i] = bones[k];
        *slotsWeight[i] = static_cast<float>(weights[k] / total);
    }
    return result;
}

// Folds the high bits into the low ones. IndexTable uses only the low bits for the slot, and the
// crossing key holds one vertex index entirely in its upper half.
uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Open addressing from a key's hash to an index into the caller's records, which hold the keys themselves.
class IndexTable {
public:
    // Capacity is a power of two, so that masking can replace the modulo, and at least twice the
    // expected records. For 20 expected records it grows 16, 32, 64. Adding more records than
    // announced is not handled by growth, so callers must pass an upper bound.
    void Reset(size_t expected) {
        size_t capacity = 16;
        while (capacity < expected * 2) capacity <<= 1;
        slots_.assign(capacity, -1);
        mask_ = capacity - 1;
    }
    // The record stored under a key `equal` accepts, or -1 after storing `fresh` under it.
    template <class Equal>
    int FindOrAdd(uint64_t hash, Equal equal, int fresh) {
        // Linear probing, wrapping at the end of the table. It stops only at a match or an empty
        // slot, so the table must never be full; the sizing in Reset ensures that.
        for (size_t i = Mix(hash) & mask_;; i = (i + 1) & mask_) {
            const int stored = slots_[i];
            if (stored < 0) {
                slots_[i] = fresh;
                // The slot now points at a record that does not exist yet. The caller has to
                // append it at index `fresh` before the next lookup in this table, or `equal`
                // would read past the end of the records.
                return -1;
            }
            if (equal(stored)) return stored;
        }
    }

private:
    std::vector<int> slots_;
    size_t mask_ = 0;
};

uint64_t PositionHash(const Vector3& p) {
    // +0 folds -0 in, so equal positions hash alike.
    const uint64_t x = std::bit_cast<uint32_t>(p.x + 0.0f), y = std::bit_cast<uint32_t>(p.y + 0.0f),
                   z = std::bit_cast<uint32_t>(p.z + 0.0f);
    return (x << 32 | y) ^ Mix(z);
}

void Reset(MeshCutSide& side) {
    side.vertices.clear();
    side.normals.clear();
    side.uv.clear();
    side.boneWeights.clear();
    side.bindposes.clear();
    // The inner lists are cleared one by one, not the outer vector, so their storage survives for
    // the next cut.
    for (auto& submesh : side.submeshes) submesh.clear();
    side.loops.clear();
}

}  // namespace

Ref<Mesh> MeshCutSide::ToMesh(const std::string& name) const {
    Ref<Mesh> mesh = DataAsset::Create<Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUV(uv);
    mesh->SetBoneWeights(boneWeights);
    mesh->SetBindposes(bindposes);
    // The submesh order is kept, with the cap last, possibly empty. The loops are not passed on to
    // the mesh; a caller needing them has to read them from the side.
    for (size_t s = 0; s < submeshes.size(); ++s) mesh->SetTriangles(submeshes[s], static_cast<int>(s), false);
    mesh->RecalculateBounds();
    return mesh;
}

// Scratch of one cut, kept so that a warm slicer does not allocate.
struct MeshSlicer::Work {
    // A split edge: from its negative end to its positive end, the point at t in between.
    struct Crossing {
        int from = 0;
        int to = 0;
        double t = 0;
        Vector3 posed;     // on the plane, in the space that decides the cut
        Vector3 position;  // in the mesh's own attributes
        // Index into welds. Crossings of different vertex pairs can share one weld, since seam
        // vertices are duplicated in the mesh but coincide in space.
        int weld = -1;
    };
    // A point of the cut as the cap welds it (by position); its attributes are those of its first vertex.
    struct Weld {
        Vector3 posed;
        int vertex = -1;  // an original vertex on the plane, or
        int crossing = -1;
    };
    // A corner of a clipped triangle: the side's vertex and the weld when on the plane (else -1).
    struct Corner {
        int vertex = 0;
        int weld = -1;
    };
    using Edge = std::pair<int, int>;

    // A borrowed view of the mesh's own vertices or of the baked pose, one point per mesh vertex.
    // CutPosed sets it anew, and it is meaningful only during that call.
    std::span<const Vector3> posed;
    bool skinned = false;
    Double3 normal;
    double distance = 0;

    // Signed distance per vertex, already snapped to exactly 0 within the tolerance; the sign is
    // positive on the side the normal points to.
    std::vector<double> distances;
    // The sign of the snapped distance: -1, 0 or 1.
    std::vector<signed char> sides;
    std::vector<Crossing> crossings;
    IndexTable crossingTable;
    std::vector<Weld> welds;
    IndexTable weldTable;
    std::vector<int> weldOfVertex;
    std::array<std::vector<int>, 2> vertexOf;     // original vertex -> the side's vertex, -1 until used
    std::array<std::vector<int>, 2> crossingOf;   // crossing -> the side's vertex, -1 until used
    std::array<std::vector<Edge>, 2> planeEdges;  // each side's triangle edges that lie on the plane, by weld
    std::array<std::vector<Edge>, 2> openEdges;   // the same without the pairs that close within the side
    std::array<size_t, 2> triangleCount{};
    // Sorted, so that the edges leaving a weld are adjacent and can be found by binary search.
    std::vector<Edge> capEdges;
    std::vector<char> used;
    // The closed loops laid end to end. loopPoints runs parallel to it, and both the loops and the
    // cap triangles index into these two lists.
    std::vector<int> loopWelds;
    std::vector<CapTriangulator::Point> loopPoints;
    std::vector<CapTriangulator::Loop> loops;
    std::vector<int> capTriangles;
    CapTriangulator triangulator;
    Mesh pose;

    // Finds or creates the weld at a position. The comparison is exact, without a tolerance, so
    // points join only if they were computed to identical floats; CrossingOf is written to make
    // that happen. Exactly one of `vertex` and `crossing` is given, the other being -1.
    int WeldOf(const Vector3& p, int vertex, int crossing) {
        const int fresh = static_cast<int>(welds.size());
        const int found = weldTable.FindOrAdd(
            PositionHash(p),
            [&](int w) {
                const Vector3& q = welds[static_cast<size_t>(w)].posed;
                return q.x == p.x && q.y == p.y && q.z == p.z;
            },
            fresh);
        if (found >= 0) return found;
        welds.push_back({p, vertex, crossing});
        return fresh;
    }

    // Returns the crossing of the edge between a and b, created on first use. The ends must lie
    // strictly on opposite sides. Ordering them by sign makes (a, b) and (b, a) the same key, so
    // two triangles sharing the edge share its crossing.
    int CrossingOf(const Mesh& mesh, int a, int b) {
        const int from = distances[static_cast<size_t>(a)] < 0 ? a : b, to = from == a ? b : a;
        const int fresh = static_cast<int>(crossings.size());
        const int found = crossingTable.FindOrAdd(
            static_cast<uint64_t>(from) << 32 | static_cast<uint32_t>(to),
            [&](int c) {
                const Crossing& x = crossings[static_cast<size_t>(c)];
                return x.from == from && x.to == to;
            },
            fresh);
        if (found >= 0) return found;
        // Always from the negative end, so twin edges of a seam give the very same point.
        const double dFrom = distances[static_cast<size_t>(from)], dTo = distances[static_cast<size_t>(to)];
        // The distances have opposite signs and neither is 0, so the divisor cannot vanish. With
        // dFrom = -1 and dTo = 3, t = -1 / -4 = 0.25.
        const double t = dFrom / (dFrom - dTo);
        Crossing c{from, to, t, {}, {}, -1};
        const Double3 p0 = ToDouble(posed[static_cast<size_t>(from)]), p1 = ToDouble(posed[static_cast<size_t>(to)]);
        Double3 p{p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t, p0.z + (p1.z - p0.z) * t};
        // Interpolation leaves a small rounding offset from the plane; subtracting it along the
        // unit normal puts the point back on it before narrowing to float.
        const double off = Dot(normal, p) + distance;
        p = {p.x - normal.x * off, p.y - normal.y * off, p.z - normal.z * off};
        c.posed = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
        const auto& vertices = mesh.vertices();
        // An unskinned cut stores the corrected point itself. A skinned one has to return to the
        // mesh's own space, where the same t is applied to the original ends.
        c.position =
            skinned ? Lerp(vertices[static_cast<size_t>(from)], vertices[static_cast<size_t>(to)], t) : c.posed;
        // The weld may record `fresh` as its crossing before that crossing exists, so the push
        // must follow directly, with no other crossing added in between.
        c.weld = WeldOf(c.posed, -1, fresh);
        crossings.push_back(c);
        return fresh;
    }

    void AddVertexAttributes(const Mesh& mesh, int v, MeshCutSide& out) const {
        const auto i = static_cast<size_t>(v);
        out.vertices.push_back(mesh.vertices()[i]);
        if (!mesh.normals().empty()) out.normals.push_back(mesh.normals()[i]);
        if (!mesh.uv().empty()) out.uv.push_back(mesh.uv()[i]);
        if (!mesh.boneWeights().empty()) out.boneWeights.push_back(mesh.boneWeights()[i]);
    }

    // Copies a vertex to a side the first time a triangle there uses it and reuses the copy
    // afterwards. Vertices the side never uses are thus left out, and a vertex on the plane can be
    // copied to both sides.
    Corner CornerOfVertex(const Mesh& mesh, int side, int v, MeshCutSide& out) {
        int& slot = vertexOf[static_cast<size_t>(side)][static_cast<size_t>(v)];
        if (slot < 0) {
            slot = static_cast<int>(out.vertices.size());
            AddVertexAttributes(mesh, v, out);
        }
        return {slot, weldOfVertex[static_cast<size_t>(v)]};
    }

    // Like CornerOfVertex, but for a split edge: the attributes are interpolated once per side.
    // Optional attributes are added only if the mesh has them, which keeps the side's arrays
    // equally long.
    Corner CornerOfCrossing(const Mesh& mesh, int side, int c, MeshCutSide& out) {
        int& slot = crossingOf[static_cast<size_t>(side)][static_cast<size_t>(c)];
        const Crossing& x = crossings[static_cast<size_t>(c)];
        const auto from = static_cast<size_t>(x.from), to = static_cast<size_t>(x.to);
        if (slot < 0) {
            slot = static_cast<int>(out.vertices.size());
            out.vertices.push_back(x.position);
            if (!mesh.normals().empty())
                out.normals.push_back(Lerp(mesh.normals()[from], mesh.normals()[to], x.t).normalized());
            if (!mesh.uv().empty()) out.uv.push_back(Lerp(mesh.uv()[from], mesh.uv()[to], x.t));
            if (!mesh.boneWeights().empty())
                out.boneWeights.push_back(Blend(mesh.boneWeights()[from], mesh.boneWeights()[to], x.t));
        }
        return {slot, x.weld};
    }

    // Appends a triangle and records its edges whose two ends are both on the plane, in winding
    // direction. BuildCaps relies on that direction to tell a closed edge from an open one. An
    // edge whose ends share a weld has no length and is left out.
    void Emit(int side, const Corner& a, const Corner& b, const Corner& c, std::vector<int>& triangles) {
        triangles.insert(triangles.end(), {a.vertex, b.vertex, c.vertex});
        ++triangleCount[static_cast<size_t>(side)];
        const Corner* corners[3] = {&a, &b, &c};
        for (int k = 0; k < 3; ++k) {
            const Corner& from = *corners[k];
            const Corner& to = *corners[(k + 1) % 3];
            if (from.weld >= 0 && to.weld >= 0 && from.weld != to.weld)
                planeEdges[static_cast<size_t>(side)].push_back({from.weld, to.weld});
        }
    }
};

// The constructor and destructor are defined here because creating and destroying Work needs its
// complete type, which only this file has.
MeshSlicer::MeshSlicer() : work_(std::make_unique<Work>()) {}

MeshSlicer::~MeshSlicer() = default;

bool MeshSlicer::Cut(const Mesh& mesh, const Plane& plane, MeshCut& result) {
    work_->skinned = false;
    return CutPosed(mesh, mesh.vertices(), plane, result);
}

// Cuts the mesh as currently posed: the baked vertices decide where the plane passes, so the plane
// must be given in their space. Attributes, weights and bind poses still come from the shared
// mesh, so the halves can be skinned like the original.
bool MeshSlicer::Cut(const SkinnedMeshRenderer& renderer, const Plane& plane, MeshCut& result) {
    result.cut = false;
    const Ref<Mesh> mesh = renderer.sharedMesh();
    if (!mesh) {
        Debug::LogError("MeshSlicer: SkinnedMeshRenderer '" + renderer.name() + "' has no mesh; not cut.");
        return false;
    }
    renderer.BakeMesh(work_->pose);
    work_->skinned = true;
    return CutPosed(*mesh, work_->pose.vertices(), plane, result);
}

// Expects one posed point per mesh vertex. Returns true only if both halves receive triangles;
// otherwise both sides are left empty and result.cut is false. Invalid input is also logged, while
// a plane that simply misses the mesh is not.
bool MeshSlicer::CutPosed(const Mesh& mesh, std::span<const Vector3> posed, const Plane& plane, MeshCut& result) {
    Work& w = *work_;
    result.cut = false;
    Reset(result.negative);
    Reset(result.positive);

    const Double3 normal = ToDouble(plane.normal);
    // The squares of even the smallest and largest finite floats fit in a double, so for a finite
    // normal the length is 0 only if the normal itself is.
    const double length = std::sqrt(Dot(normal, normal));
    if (!Finite(plane.normal) || !std::isfinite(plane.distance)) {
        Debug::LogError("MeshSlicer: the cutting plane of mesh '" + mesh.name() + "' is not finite; not cut.");
        return false;
    }
    if (length == 0) {
        Debug::LogError("MeshSlicer: the cutting plane of mesh '" + mesh.name() + "' has a zero normal; not cut.");
        return false;
    }
    const auto& vertices = mesh.vertices();
    Vector3 low = vertices.empty() ? Vector3::zero() : posed.front(), high = low;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A NaN distance would compare neither below nor above 0 and the vertex would count as
        // lying on the plane, so such meshes are refused up front.
        if (!Finite(vertices[i]) || !Finite(posed[i])) {
            Debug::LogError("MeshSlicer: mesh '" + mesh.name() + "' has a non-finite vertex (" + std::to_string(i) +
                            "); not cut.");
            return false;
        }
        low = Vector3::Min(low, posed[i]);
        high = Vector3::Max(high, posed[i]);
    }

    w.posed = posed;
    // The distance is divided by the same length, so the plane stays where it is: normal (0, 2, 0)
    // with distance 4 becomes (0, 1, 0) with distance 2, both meaning y = -2.
    w.normal = {normal.x / length, normal.y / length, normal.z / length};
    w.distance = plane.distance / length;
    // The diagonal of the posed bounding box makes the tolerance relative, so scaling the model
    // does not change which vertices count as on the plane.
    const double size = std::sqrt(Dot(ToDouble(high - low), ToDouble(high - low)));
    const double tolerance = kPlaneTolerance * size;

    const size_t count = vertices.size();
    w.distances.resize(count);
    w.sides.resize(count);
    size_t onPlane = 0;
    for (size_t i = 0; i < count; ++i) {
        const double d = Dot(w.normal, ToDouble(posed[i])) + w.distance;
        // On-plane points keep their place (moving them would change the volume); both sides share them.
        w.distances[i] = std::abs(d) <= tolerance ? 0 : d;
        w.sides[i] = static_cast<signed char>(w.distances[i] < 0 ? -1 : w.distances[i] > 0 ? 1 : 0);
        if (w.sides[i] == 0) ++onPlane;
    }
    // Counted before splitting because it bounds the number of crossings, and the hash tables and
    // crossingOf are sized from it and do not grow. Three straddling triangles give at most six
    // crossings.
    size_t straddling = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::span<const int> triangles = mesh.SubMeshTriangles(s);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            int negative = 0, positive = 0;
            for (size_t k = 0; k < 3; ++k) {
                const int side = w.sides[static_cast<size_t>(triangles[t + k])];
                negative += side<0, positive += side> 0;
            }
            straddling += negative > 0 && positive > 0;
        }
    }

    w.crossings.clear();
    w.crossingTable.Reset(straddling * 2);
    w.welds.clear();
    w.weldTable.Reset(straddling * 2 + onPlane);
    w.weldOfVertex.assign(count, -1);
    // Done before any crossing is made, so where a crossing falls exactly on one of these
    // vertices, the weld keeps the vertex and its attributes.
    for (size_t i = 0; i < count; ++i)
        if (w.sides[i] == 0) w.weldOfVertex[i] = w.WeldOf(posed[i], static_cast<int>(i), -1);
    for (size_t side = 0; side < 2; ++side) {
        w.vertexOf[side].assign(count, -1);
        // A triangle splits at most two of its edges.
        w.crossingOf[side].assign(straddling * 2, -1);
        w.planeEdges[side].clear();
        w.triangleCount[side] = 0;
    }
    const auto submeshCount = static_cast<size_t>(mesh.subMeshCount());
    // One submesh more than the mesh has; the extra last one receives the cap.
    result.negative.submeshes.resize(submeshCount + 1);
    result.positive.submeshes.resize(submeshCount + 1);

    SplitTriangles(mesh, result);
    // Decided by emitted triangles, not by vertex signs, since vertices that no triangle uses may
    // lie on the far side.
    if (w.triangleCount[kNegative] == 0 || w.triangleCount[kPositive] == 0) {
        Reset(result.negative);
        Reset(result.positive);
        return false;
    }
    BuildCaps(mesh, result);
    result.negative.bindposes = mesh.bindposes();
    result.positive.bindposes = mesh.bindposes();
    result.cut = true;
    return true;
}

// Gives each triangle to one side whole or clips it into both, keeping its submesh and winding.
// Crossings and on-plane edges are collected along the way for BuildCaps.
void MeshSlicer::SplitTriangles(const Mesh& mesh, MeshCut& result) {
    Work& w = *work_;
    MeshCutSide* out[2] = {&result.negative, &result.positive};
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::span<const int> triangles = mesh.SubMeshTriangles(s);
        const auto submesh = static_cast<size_t>(s);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int tri[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
            int negative = 0, positive = 0;
            for (int v : tri) {
                const int side = w.sides[static_cast<size_t>(v)];
                negative += side<0, positive += side> 0;
            }
            // Merely touching the plane with a corner or an edge does not split a triangle; only
            // corners strictly on both sides do.
            if (negative == 0 || positive == 0) {
                int side = negative > 0 ? kNegative : kPositive;
                if (negative == 0 && positive == 0) {
                    // A face lying in the plane bounds the side it faces away from.
                    const Double3 a = ToDouble(w.posed[static_cast<size_t>(tri[0])]);
                    const Double3 b = ToDouble(w.posed[static_cast<size_t>(tri[1])]);
                    const Double3 c = ToDouble(w.posed[static_cast<size_t>(tri[2])]);
                    const Double3 face = Cross({b.x - a.x, b.y - a.y, b.z - a.z}, {c.x - a.x, c.y - a.y, c.z - a.z});
                    side = Dot(face, w.normal) > 0 ? kNegative : kPositive;
                }
                MeshCutSide& target = *out[side];
                w.Emit(side, w.CornerOfVertex(mesh, side, tri[0], target), w.CornerOfVertex(mesh, side, tri[1], target),
                       w.CornerOfVertex(mesh, side, tri[2], target), target.submeshes[submesh]);
                continue;
            }
            // Walk the edges: each corner goes to its side (both when on the plane), each crossing to both.
            std::array<Work::Corner, 4> polygon[2];
            int sizes[2] = {0, 0};
            for (int k = 0; k < 3; ++k) {
                const int a = tri[k], b = tri[(k + 1) % 3];
                const int sa = w.sides[static_cast<size_t>(a)], sb = w.sides[static_cast<size_t>(b)];
                if (sa <= 0)
                    polygon[kNegative][static_cast<size_t>(sizes[kNegative]++)] =
                        w.CornerOfVertex(mesh, kNegative, a, *out[kNegative]);
                if (sa >= 0)
                    polygon[kPositive][static_cast<size_t>(sizes[kPositive]++)] =
                        w.CornerOfVertex(mesh, kPositive, a, *out[kPositive]);
                // The product is negative only for one strictly negative and one strictly positive
                // end, so an edge ending on the plane makes no crossing. For signs -, +, + the
                // negative side collects v0, c01, c20 and the positive side c01, v1, v2, c20.
                if (sa * sb < 0) {
                    const int c = w.CrossingOf(mesh, a, b);
                    for (int side : {kNegative, kPositive})
                        polygon[side][static_cast<size_t>(sizes[side]++)] =
                            w.CornerOfCrossing(mesh, side, c, *out[side]);
                }
            }
            for (int side : {kNegative, kPositive}) {
                const auto& p = polygon[side];
                auto& target = out[side]->submeshes[submesh];
                w.Emit(side, p[0], p[1], p[2], target);
                // Four corners mean two original ones and two crossings, which are neighbours in
                // the walk. The diagonal p[0]-p[2] therefore joins a crossing to an original
                // corner and is never recorded as an edge on the plane.
                if (sizes[side] == 4) w.Emit(side, p[0], p[2], p[3], target);
            }
        }
    }
}

// Fills the cut on both sides. It works on welds, not vertices, so that duplicated vertices along
// a texture or normal seam do not break the outline.
void MeshSlicer::BuildCaps(const Mesh& mesh, MeshCut& result) {
    Work& w = *work_;
    using Edge = Work::Edge;
    // An edge on the plane that the side uses both ways closes within the side; what is left is its open rim.
    for (size_t side = 0; side < 2; ++side) {
        auto& edges = w.planeEdges[side];
        auto& open = w.openEdges[side];
        open.clear();
        std::sort(edges.begin(), edges.end());
        for (size_t i = 0; i < edges.size();) {
            size_t j = i;
            while (j < edges.size() && edges[j] == edges[i]) ++j;
            const auto back = std::equal_range(edges.begin(), edges.end(), Edge{edges[i].second, edges[i].first});
            // Copies of the edge minus copies of its reverse. With (3, 7) twice and (7, 3) once,
            // one (3, 7) stays open; at (7, 3) the net is -1 and nothing is added.
            const auto net = static_cast<std::ptrdiff_t>(j - i) - (back.second - back.first);
            // Edges are visited in ascending order, so the open list is sorted too, as the binary
            // search in the positive rim below requires.
            for (std::ptrdiff_t k = 0; k < net; ++k) open.push_back(edges[i]);
            i = j;
        }
    }
    // The seam is where the rims of the two sides meet, one the other's reverse: an open mesh's own border on the
    // plane is no seam and gets no cap. The cap runs each seam edge against the negative side's direction.
    w.capEdges.clear();
    const auto& negative = w.openEdges[kNegative];
    const auto& positive = w.openEdges[kPositive];
    for (size_t i = 0; i < negative.size();) {
        size_t j = i;
        while (j < negative.size() && negative[j] == negative[i]) ++j;
        const auto twins =
            std::equal_range(positive.begin(), positive.end(), Edge{negative[i].second, negative[i].first});
        // Only as many copies as both rims have are matched. A negative (3, 7) with a positive (7,
        // 3) yields one cap edge (7, 3).
        const auto seam = std::min(static_cast<std::ptrdiff_t>(j - i), twins.second - twins.first);
        for (std::ptrdiff_t k = 0; k < seam; ++k) w.capEdges.push_back({negative[i].second, negative[i].first});
        i = j;
    }
    std::sort(w.capEdges.begin(), w.capEdges.end());

    // Chains of seam edges; only the closed ones are loops.
    w.used.assign(w.capEdges.size(), 0);
    w.loopWelds.clear();
    w.loops.clear();
    for (size_t e = 0; e < w.capEdges.size(); ++e) {
        if (w.used[e]) continue;
        const int first = static_cast<int>(w.loopWelds.size());
        const int start = w.capEdges[e].first;
        size_t current = e;
        bool closed = false;
        for (;;) {
            w.used[current] = 1;
            w.loopWelds.push_back(w.capEdges[current].first);
            const int next = w.capEdges[current].second;
            if (next == start) {
                closed = true;
                break;
            }
            // Weld indices are never negative, so {next, -1} sorts before the edges leaving `next`
            // and finds the first of them; the loop then skips those already taken.
            auto it = std::lower_bound(w.capEdges.begin(), w.capEdges.end(), Edge{next, -1});
            while (it != w.capEdges.end() && it->first == next && w.used[static_cast<size_t>(it - w.capEdges.begin())])
                ++it;
            // A dead end: the chain stays open, and its points are dropped below. Its edges remain
            // marked as used, so they start no further chain.
            if (it == w.capEdges.end() || it->first != next) break;
            current = static_cast<size_t>(it - w.capEdges.begin());
        }
        if (closed)
            w.loops.push_back({first, static_cast<int>(w.loopWelds.size()) - first});
        else
            w.loopWelds.resize(static_cast<size_t>(first));
    }

    // The plane's own coordinates: u x v is the normal, so counter-clockwise triangles face along it.
    const Double3 n = w.normal;
    // The helper axis must not be nearly parallel to the normal, or the cross product would shrink
    // towards zero. For n = (0, 1, 0), u is (0, 0, 1) and v is (1, 0, 0), and u x v gives n again.
    const Double3 helper = std::abs(n.x) < 0.9 ? Double3{1, 0, 0} : Double3{0, 1, 0};
    const Double3 u = Unit(Cross(helper, n));
    const Double3 v = Cross(n, u);
    w.loopPoints.clear();
    for (int weld : w.loopWelds) {
        const Double3 p = ToDouble(w.welds[static_cast<size_t>(weld)].posed);
        w.loopPoints.push_back({Dot(p, u), Dot(p, v)});
    }
    w.capTriangles.clear();
    w.triangulator.Triangulate(w.loopPoints, w.loops, w.capTriangles);

    // Cap vertices, one per loop point on each side, with the first welded vertex's attributes.
    auto positionOf = [&](const Work::Weld& weld) {
        return weld.vertex >= 0 ? mesh.vertices()[static_cast<size_t>(weld.vertex)]
                                : w.crossings[static_cast<size_t>(weld.crossing)].position;
    };
    Vector3 capNormal{static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)};
    if (w.skinned) {
        // The bind pose bends the cut; the cap faces along its mean.
        auto corner = [&](size_t t) {
            const int weld = w.loopWelds[static_cast<size_t>(w.capTriangles[t])];
            return ToDouble(positionOf(w.welds[static_cast<size_t>(weld)]));
        };
        // The cross products are summed without normalising, so large triangles weigh more. If
        // they cancel out or there are no cap triangles, the plane's normal is kept.
        Double3 sum;
        for (size_t t = 0; t + 2 < w.capTriangles.size(); t += 3) {
            const Double3 a = corner(t), b = corner(t + 1), c = corner(t + 2);
            const Double3 f = Cross({b.x - a.x, b.y - a.y, b.z - a.z}, {c.x - a.x, c.y - a.y, c.z - a.z});
            sum = {sum.x + f.x, sum.y + f.y, sum.z + f.z};
        }
        const Double3 mean = Unit(sum);
        if (Dot(mean, mean) > 0)
            capNormal = {static_cast<float>(mean.x), static_cast<float>(mean.y), static_cast<float>(mean.z)};
    }
    MeshCutSide* out[2] = {&result.negative, &result.positive};
    for (int side : {kNegative, kPositive}) {
        MeshCutSide& target = *out[side];
        // The cap gets its own vertices instead of reusing those on the rim, since its normal and
        // texture coordinates differ. Its indices are relative to the loop points and need this
        // offset.
        const int base = static_cast<int>(target.vertices.size());
        for (size_t i = 0; i < w.loopWelds.size(); ++i) {
            const Work::Weld& weld = w.welds[static_cast<size_t>(w.loopWelds[i])];
            target.vertices.push_back(positionOf(weld));
            if (!mesh.normals().empty()) target.normals.push_back(side == kNegative ? capNormal : -capNormal);
            if (!mesh.uv().empty())
                target.uv.push_back({static_cast<float>(w.loopPoints[i].x), static_cast<float>(w.loopPoints[i].y)});
            if (!mesh.boneWeights().empty()) {
                const auto& weights = mesh.boneWeights();
                if (weld.vertex >= 0) {
                    target.boneWeights.push_back(weights[static_cast<size_t>(weld.vertex)]);
                } else {
                    const Work::Crossing& c = w.crossings[static_cast<size_t>(weld.crossing)];
                    // The same blend as for the crossing's vertex in the clipped surface, so both
                    // follow the bones alike.
                    target.boneWeights.push_back(
                        Blend(weights[static_cast<size_t>(c.from)], weights[static_cast<size_t>(c.to)], c.t));
                }
            }
        }
        // Both sides store the loops in the same running direction; only the triangles below are
        // mirrored.
        for (const auto& loop : w.loops) target.loops.push_back({base + loop.first, loop.count});
        auto& cap = target.submeshes.back();
        for (size_t t = 0; t + 2 < w.capTriangles.size(); t += 3) {
            const int a = base + w.capTriangles[t], b = base + w.capTriangles[t + 1], c = base + w.capTriangles[t + 2];
            // The triangles face along the plane's normal, which points out of the negative half.
            // The positive half needs the opposite facing, so two corners are swapped there,
            // matching its negated normal.
            if (side == kNegative)
                cap.insert(cap.end(), {a, b, c});
            else
                cap.insert(cap.end(), {a, c, b});
        }
    }
}

}  // namespace engine
