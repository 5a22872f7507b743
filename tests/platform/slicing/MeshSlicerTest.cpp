#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/slicing/MeshSlicer.h"
#include "support/EngineTest.h"
#include "support/MeshShapes.h"

using engine::BoneWeight;
using engine::DataAsset;
using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshCut;
using engine::MeshCutSide;
using engine::MeshSlicer;
using engine::Plane;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Dot(const Vector3& a, const Vector3& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

Vector3 FaceCross(const std::vector<Vector3>& v, std::span<const int> t, size_t i) {
    const Vector3& a = v[static_cast<size_t>(t[i])];
    return Vector3::Cross(v[static_cast<size_t>(t[i + 1])] - a, v[static_cast<size_t>(t[i + 2])] - a);
}

// Each directed edge between welded positions is matched by its reverse: the part is closed and consistently wound.
::testing::AssertionResult Closed(const MeshCutSide& side) {
    std::map<std::tuple<float, float, float>, int> weld;
    std::vector<int> id;
    for (const Vector3& p : side.vertices)
        id.push_back(weld.emplace(std::tuple{p.x, p.y, p.z}, weld.size()).first->second);
    std::map<std::pair<int, int>, int> edges;
    for (const auto& submesh : side.submeshes) {
        for (size_t t = 0; t + 2 < submesh.size(); t += 3) {
            for (size_t k = 0; k < 3; ++k) {
                const int a = id[static_cast<size_t>(submesh[t + k])],
                          b = id[static_cast<size_t>(submesh[t + (k + 1) % 3])];
                if (a == b) return ::testing::AssertionFailure() << "a triangle with two corners at one point";
                ++edges[{a, b}];
            }
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count)
            return ::testing::AssertionFailure() << "edge " << edge.first << "-" << edge.second << " used " << count
                                                 << " times, its reverse " << (back == edges.end() ? 0 : back->second);
    }
    return ::testing::AssertionSuccess();
}

double SideVolume(const MeshCutSide& side) {
    Ref<Mesh> mesh = side.ToMesh("Part");
    return test::Volume(*mesh);
}

// The cap's area facing `outward`, and the same derived from the rest of the part alone: a closed surface's area
// vectors sum to zero, so what the cap must cover is fixed by the clipped triangles whatever the triangulation.
struct CapAreas {
    double cap = 0;
    double crossSection = 0;
};

CapAreas Areas(const MeshCutSide& side, const Vector3& outward) {
    CapAreas areas;
    for (int s = 0; s <= side.capSubmesh(); ++s) {
        const auto& triangles = side.submeshes[static_cast<size_t>(s)];
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const double along = Dot(FaceCross(side.vertices, triangles, t), outward) / 2;
            if (s == side.capSubmesh())
                areas.cap += along;
            else
                areas.crossSection -= along;
        }
    }
    return areas;
}

void ExpectWeightsSumToOne(const MeshCutSide& side) {
    for (const BoneWeight& w : side.boneWeights) {
        EXPECT_NEAR(w.weight0 + w.weight1 + w.weight2 + w.weight3, 1.0f, 1e-5f);
        EXPECT_GE(w.weight0, w.weight1);
    }
}

// What holds for every cut of a closed mesh: both parts closed, the volumes adding up, each cap covering the
// cross-section and facing out of its part, and the parts on their own sides.
void ExpectExactCut(const Mesh& mesh, const Plane& plane, const MeshCut& cut) {
    ASSERT_TRUE(cut.cut);
    EXPECT_TRUE(Closed(cut.negative)) << "negative part";
    EXPECT_TRUE(Closed(cut.positive)) << "positive part";
    const double volume = test::Volume(mesh);
    EXPECT_NEAR(SideVolume(cut.negative) + SideVolume(cut.positive), volume, 1e-5 * std::abs(volume));
    const CapAreas negative = Areas(cut.negative, plane.normal), positive = Areas(cut.positive, -plane.normal);
    const double tolerance = 1e-5 * std::max(1.0, negative.crossSection);
    EXPECT_NEAR(negative.cap, negative.crossSection, tolerance);
    EXPECT_NEAR(positive.cap, positive.crossSection, tolerance);
    EXPECT_NEAR(negative.cap, positive.cap, tolerance);
    // On-plane points stay where they are, within the slicer's tolerance.
    const auto onPlane = static_cast<float>(MeshSlicer::kPlaneTolerance * mesh.bounds().size().magnitude()) + 1e-6f;
    for (const Vector3& p : cut.negative.vertices) EXPECT_LE(plane.GetDistanceToPoint(p), onPlane);
    for (const Vector3& p : cut.positive.vertices) EXPECT_GE(plane.GetDistanceToPoint(p), -onPlane);
    for (const MeshCutSide* side : {&cut.negative, &cut.positive}) {
        ASSERT_EQ(side->submeshes.size(), static_cast<size_t>(mesh.subMeshCount()) + 1);
        for (int v : side->submeshes.back())
            EXPECT_NEAR(plane.GetDistanceToPoint(side->vertices[static_cast<size_t>(v)]), 0, onPlane);
        ExpectWeightsSumToOne(*side);
    }
}

Ref<Mesh> Cube() {
    return test::Box("Cube", 1);
}

Ref<Mesh> Torus() {
    std::vector<Vector2> circle;
    for (int k = 0; k < 12; ++k) {
        const double angle = 2 * std::numbers::pi * k / 12;
        circle.push_back({static_cast<float>(2 + 0.5 * std::cos(angle)), static_cast<float>(0.5 * std::sin(angle))});
    }
    return test::Lathe("Torus", circle, 24, true);
}

// A closed cup: outer wall and bottom, rim, inner wall down to the inner bottom.
Ref<Mesh> Cup() {
    return test::Lathe("Cup", {{0, 0}, {1, 0}, {1, 1}, {0.8f, 1}, {0.8f, 0.2f}, {0, 0.2f}}, 32, false);
}

// An L in x-y, one unit deep; the outline starts at the inner corner, which sees all of it.
Ref<Mesh> LPrism() {
    return test::Prism("LPrism", {{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}}, 0, 1);
}

Ref<Mesh> SeamedSphere() {
    return test::Sphere("Sphere", 768, true);
}

// The area of a regular n-gon of circumradius r.
double Polygon(int n, double r) {
    return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n);
}

struct CutCase {
    const char* name;
    Ref<Mesh> (*mesh)();
    Vector3 normal;
    Vector3 point;
    bool cuts;
    double capArea;  // NaN: only the part's own account of it
    size_t loops;
};

class MeshSlicerTest : public test::EngineTest {
protected:
    MeshSlicer slicer;
    MeshCut cut;
};

TEST_F(MeshSlicerTest, TableOfMeshesAndPlanes) {
    const double sqrt3 = std::sqrt(3.0);
    const CutCase cases[] = {
        {"cube through its centre", Cube, {0, 1, 0}, {0, 0, 0}, true, 1, 1},
        {"cube across its diagonal", Cube, {1, 1, 1}, {0, 0, 0}, true, 3 * sqrt3 / 4, 1},
        {"cube through three vertices", Cube, {1, 1, 1}, {0.5f, 0.5f, -0.5f}, true, sqrt3 / 2, 1},
        {"cube touching one vertex", Cube, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, false, 0, 0},
        {"cube through two edges", Cube, {1, -1, 0}, {0, 0, 0}, true, std::sqrt(2.0), 1},
        {"cube in the plane of a face", Cube, {1, 0, 0}, {0.5f, 0, 0}, false, 0, 0},
        {"cube in the plane of a face, facing in", Cube, {-1, 0, 0}, {-0.5f, 0, 0}, false, 0, 0},
        {"cube missed", Cube, {0, 1, 0}, {0, 2, 0}, false, 0, 0},
        {"torus through its axis: two discs", Torus, {0, 0, 1}, {0, 0, 0}, true, 2 * Polygon(12, 0.5), 2},
        {"torus across its axis: a ring", Torus, {0, 1, 0}, {0, 0, 0}, true, Polygon(24, 2.5) - Polygon(24, 1.5), 2},
        {"cup through its wall: a ring", Cup, {0, 1, 0}, {0, 0.5f, 0}, true, Polygon(32, 1) - Polygon(32, 0.8), 2},
        {"cup through its axis", Cup, {1, 0, 0}, {0, 0, 0}, true, kNaN, 1},
        {"L prism along its outline: concave", LPrism, {0, 0, 1}, {0, 0, 0.5f}, true, 3, 1},
        {"L prism through the inner corner", LPrism, {0, 1, 0}, {0, 1, 0}, true, 1, 1},
        {"L prism through both legs", LPrism, {1, 0, 0}, {0.5f, 0, 0}, true, 2, 1},
        {"sphere across its UV seam", SeamedSphere, {1, 0.2f, 0.1f}, {0.3f, 0, 0}, true, kNaN, 1},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Mesh> mesh = c.mesh();
        const Plane plane(c.normal, c.point);
        EXPECT_EQ(slicer.Cut(*mesh, plane, cut), c.cuts);
        EXPECT_EQ(cut.cut, c.cuts);
        if (!c.cuts) {
            EXPECT_TRUE(cut.negative.vertices.empty());
            EXPECT_TRUE(cut.positive.vertices.empty());
            continue;
        }
        ExpectExactCut(*mesh, plane, cut);
        EXPECT_EQ(cut.negative.loops.size(), c.loops);
        EXPECT_EQ(cut.positive.loops.size(), c.loops);
        if (!std::isnan(c.capArea)) {
            EXPECT_NEAR(Areas(cut.negative, plane.normal).cap, c.capArea, 1e-5 * c.capArea);
        }
    }
}

TEST_F(MeshSlicerTest, SplitEdgesInterpolateTheirAttributes) {
    Ref<Mesh> mesh = Cube();
    const Plane plane(Vector3::up(), Vector3{0, 0.25f, 0});
    ASSERT_TRUE(slicer.Cut(*mesh, plane, cut));
    const MeshCutSide& below = cut.negative;
    ASSERT_EQ(below.normals.size(), below.vertices.size());
    ASSERT_EQ(below.uv.size(), below.vertices.size());
    const auto& cap = below.submeshes.back();
    for (size_t i = 0; i < below.vertices.size(); ++i) {
        const Vector3& p = below.vertices[i];
        if (std::abs(p.y - 0.25f) > 1e-6f) continue;
        const bool capVertex = std::find(cap.begin(), cap.end(), static_cast<int>(i)) != cap.end();
        if (capVertex) {
            // The cap faces up out of the lower part, its UVs laid flat on the plane.
            EXPECT_EQ(below.normals[i], Vector3::up());
        } else {
            // Side vertices: the outline's own UV (x, y) and a unit normal between the ends'.
            EXPECT_NEAR(below.uv[i].y, 0.25f, 1e-6f) << i;
            EXPECT_NEAR(below.normals[i].magnitude(), 1, 1e-5f);
        }
    }
    // Planar UVs keep distances: two cap corners of the square lie a unit side or a diagonal apart.
    const MeshCutSide::Loop loop = below.loops.front();
    for (int i = loop.first; i < loop.first + loop.count; ++i) {
        const int j = loop.first + (i - loop.first + 1) % loop.count;
        const float inPlane =
            (below.vertices[static_cast<size_t>(i)] - below.vertices[static_cast<size_t>(j)]).magnitude();
        EXPECT_NEAR((below.uv[static_cast<size_t>(i)] - below.uv[static_cast<size_t>(j)]).magnitude(), inPlane, 1e-5f);
    }
}

TEST_F(MeshSlicerTest, EverySubmeshIsCutAndTheCapComesLast) {
    Ref<Mesh> mesh = Cube();
    // Sides in submesh 0, the two end faces in submesh 1.
    const std::vector<int> all = mesh->triangles();
    mesh->SetTriangles(std::vector<int>(all.begin(), all.begin() + 24), 0);
    mesh->SetTriangles(std::vector<int>(all.begin() + 24, all.end()), 1);
    const Plane plane(Vector3::right(), Vector3::zero());
    ASSERT_TRUE(slicer.Cut(*mesh, plane, cut));
    ExpectExactCut(*mesh, plane, cut);
    for (const MeshCutSide* side : {&cut.negative, &cut.positive}) {
        ASSERT_EQ(side->submeshes.size(), 3u);
        EXPECT_FALSE(side->submeshes[0].empty());
        EXPECT_FALSE(side->submeshes[1].empty());
        EXPECT_EQ(side->capSubmesh(), 2);
    }
    Ref<Mesh> part = cut.positive.ToMesh("Right");
    EXPECT_EQ(part->subMeshCount(), 3);
    EXPECT_EQ(part->name(), "Right");
    EXPECT_NEAR(part->bounds().min().x, 0, 1e-6f);
}

TEST_F(MeshSlicerTest, AnOpenChainGetsNoCap) {
    // A box without its top, cut upright: the cut runs up one wall, across the bottom and up the other.
    Ref<Mesh> tray = test::Prism("Tray", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, -1, 1, true);
    ASSERT_TRUE(slicer.Cut(*tray, Plane(Vector3::right(), Vector3::zero()), cut));
    EXPECT_TRUE(cut.negative.loops.empty());
    EXPECT_TRUE(cut.negative.submeshes.back().empty());
    EXPECT_TRUE(cut.positive.submeshes.back().empty());
    EXPECT_FALSE(cut.negative.submeshes.front().empty());
    // Cut across the walls, the chain closes: the loop is capped.
    ASSERT_TRUE(slicer.Cut(*tray, Plane(Vector3::forward(), Vector3::zero()), cut));
    EXPECT_EQ(cut.negative.loops.size(), 1u);
    EXPECT_NEAR(Areas(cut.negative, Vector3::forward()).cap, 4, 1e-5);
}

TEST_F(MeshSlicerTest, PointsNearThePlaneCountAsOnIt) {
    // A plane a hair off a face leaves the face whole instead of shaving a sliver off it; a thin slice is still cut.
    Ref<Mesh> mesh = Cube();
    for (const float offset : {1e-7f, -2e-6f, 2e-6f}) {
        SCOPED_TRACE(offset);
        EXPECT_FALSE(slicer.Cut(*mesh, Plane(Vector3::right(), Vector3{0.5f + offset, 0, 0}), cut));
    }
    const Plane thin(Vector3::right(), Vector3{0.499f, 0, 0});
    ASSERT_TRUE(slicer.Cut(*mesh, thin, cut));
    ExpectExactCut(*mesh, thin, cut);
}

TEST_F(MeshSlicerTest, BadInputIsNotCutAndNamesTheMesh) {
    ExpectErrors();
    struct BadCase {
        const char* name;
        Vector3 vertex;
        Plane plane;
        const char* problem;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Plane zero;
    zero.normal = Vector3::zero();
    Plane far;
    far.distance = inf;
    const BadCase cases[] = {
        {"NaN vertex", {nan, 0, 0}, Plane(Vector3::up(), 0.0f), "mesh 'Cube' has a non-finite vertex (0)"},
        {"infinite vertex", {0, inf, 0}, Plane(Vector3::up(), 0.0f), "mesh 'Cube' has a non-finite vertex (0)"},
        {"zero normal", {-0.5f, -0.5f, -0.5f}, zero, "plane of mesh 'Cube' has a zero normal"},
        {"infinite plane", {-0.5f, -0.5f, -0.5f}, far, "plane of mesh 'Cube' is not finite"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Mesh> mesh = Cube();
        std::vector<Vector3> vertices = mesh->vertices();
        vertices[0] = c.vertex;
        mesh->SetVertices(vertices);
        log.Clear();
        EXPECT_FALSE(slicer.Cut(*mesh, c.plane, cut));
        EXPECT_FALSE(cut.cut);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.problem), 1u);
    }
}

// A bar along x from 0 to 2 on two bones, the second (from x = 1) bent up 90 degrees; the bend blends between them.
class BentBar : public MeshSlicerTest {
protected:
    void SetUp() override {
        MeshSlicerTest::SetUp();
        mesh = DataAsset::Create<Mesh>();
        mesh->SetName("Bar");
        // Square rings at every quarter.
        std::vector<Vector3> ring = {{0, -0.1f, -0.1f}, {0, 0.1f, -0.1f}, {0, 0.1f, 0.1f}, {0, -0.1f, 0.1f}};
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        std::vector<BoneWeight> weights;
        const int rings = 9;
        for (int r = 0; r < rings; ++r) {
            const float x = 0.25f * static_cast<float>(r);
            const float bend = std::clamp((x - 0.75f) / 0.5f, 0.0f, 1.0f);
            for (const Vector3& p : ring) {
                vertices.push_back({x, p.y, p.z});
                BoneWeight w;
                w.boneIndex0 = bend > 0.5f ? 1 : 0;
                w.boneIndex1 = bend > 0.5f ? 0 : 1;
                w.weight0 = bend > 0.5f ? bend : 1 - bend;
                w.weight1 = 1 - w.weight0;
                weights.push_back(w);
            }
        }
        for (int r = 0; r + 1 < rings; ++r) {
            for (int k = 0; k < 4; ++k) {
                const int a = r * 4 + k, b = r * 4 + (k + 1) % 4, c = b + 4, d = a + 4;
                triangles.insert(triangles.end(), {a, b, c, a, c, d});
            }
        }
        const int end = (rings - 1) * 4;
        triangles.insert(triangles.end(), {0, 2, 1, 0, 3, 2, end, end + 1, end + 2, end, end + 2, end + 3});
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        if (test::Volume(*mesh) < 0) {
            for (size_t t = 0; t < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
            mesh->SetTriangles(triangles);
        }
        mesh->RecalculateNormals();
        mesh->SetUV(std::vector<Vector2>(vertices.size(), Vector2::zero()));
        mesh->SetBoneWeights(weights);
        mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::Translate({-1, 0, 0})});

        body = SceneObject::Create("Body");
        auto root = SceneObject::Create("Root", &body->transform());
        auto forearm = SceneObject::Create("Forearm", &root->transform());
        forearm->transform().SetLocalPosition({1, 0, 0});
        forearm->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
        skin = body->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetBones({Ref<Transform>(&root->transform()), Ref<Transform>(&forearm->transform())});
        // Where the bent half points now.
        Ref<Mesh> baked = DataAsset::Create<Mesh>();
        skin->BakeMesh(*baked);
        Vector3 tip = Vector3::zero();
        for (int k = 0; k < 4; ++k) tip += baked->vertices()[static_cast<size_t>(end + k)] / 4;
        forearmDirection = (tip - Vector3{1, 0, 0}).normalized();
    }

    Ref<Mesh> mesh;
    Ref<SceneObject> body;
    SkinnedMeshRenderer* skin = nullptr;
    Vector3 forearmDirection;
};

TEST_F(BentBar, TheCurrentPoseDecidesAndTheBindPoseIsCut) {
    ASSERT_NEAR(std::abs(forearmDirection.y), 1, 1e-5f);
    // Across the bent half's middle: in the bind pose that is the plane x = 1.5, which the pose's plane misses.
    const Plane plane(forearmDirection, Vector3{1, 0, 0} + forearmDirection * 0.5f);
    ASSERT_FALSE(slicer.Cut(*mesh, plane, cut));
    ASSERT_TRUE(slicer.Cut(*skin, plane, cut));
    const Plane bindPlane(Vector3::right(), Vector3{1.5f, 0, 0});
    ExpectExactCut(*mesh, bindPlane, cut);
    EXPECT_NEAR(Areas(cut.negative, bindPlane.normal).cap, 0.04, 1e-6);
    for (const MeshCutSide* side : {&cut.negative, &cut.positive}) {
        EXPECT_EQ(side->bindposes, mesh->bindposes());
        EXPECT_EQ(side->boneWeights.size(), side->vertices.size());
    }
    // Past the bend only the second bone carries the vertices, new ones too.
    for (const BoneWeight& w : cut.positive.boneWeights) {
        EXPECT_EQ(w.boneIndex0, 1);
        EXPECT_FLOAT_EQ(w.weight0, 1);
    }
}

TEST_F(BentBar, ACutThroughTheBendStaysClosed) {
    // Through the joint, halving the bend: the blended vertices move between bones, so in the bind pose the cut is
    // not flat, and still both parts close and the volumes add up.
    const Vector3 bisector = (Vector3::right() + forearmDirection).normalized();
    const Plane plane(bisector, Vector3{1, 0, 0});
    ASSERT_TRUE(slicer.Cut(*skin, plane, cut));
    EXPECT_TRUE(Closed(cut.negative));
    EXPECT_TRUE(Closed(cut.positive));
    const double volume = test::Volume(*mesh);
    EXPECT_NEAR(SideVolume(cut.negative) + SideVolume(cut.positive), volume, 1e-5 * volume);
    ExpectWeightsSumToOne(cut.negative);
    ExpectWeightsSumToOne(cut.positive);
    // Blends of the two bones' weights, both bones on the new vertices of the cut.
    bool blended = false;
    for (const BoneWeight& w : cut.negative.boneWeights) blended |= w.weight0 > 0 && w.weight1 > 0;
    EXPECT_TRUE(blended);
}

TEST_F(MeshSlicerTest, InterpolatedBoneWeightsKeepTheFourStrongest) {
    // Two ends with four different bones each: the middle has eight influences and keeps four, rescaled.
    Ref<Mesh> mesh = Cube();
    std::vector<BoneWeight> weights;
    for (const Vector3& p : mesh->vertices())
        weights.push_back(p.x < 0 ? BoneWeight{0, 1, 2, 3, 0.4f, 0.3f, 0.2f, 0.1f}
                                  : BoneWeight{4, 5, 6, 7, 0.7f, 0.15f, 0.1f, 0.05f});
    mesh->SetBoneWeights(weights);
    ASSERT_TRUE(slicer.Cut(*mesh, Plane(Vector3::right(), Vector3::zero()), cut));
    for (size_t i = 0; i < cut.negative.vertices.size(); ++i) {
        if (std::abs(cut.negative.vertices[i].x) > 1e-6f) continue;
        const BoneWeight& w = cut.negative.boneWeights[i];
        // Halfway: 0.35 (bone 4), 0.2 (bone 0), 0.15 (bone 1), 0.1 (bone 2) of 0.8 kept.
        EXPECT_EQ(w.boneIndex0, 4);
        EXPECT_EQ(w.boneIndex1, 0);
        EXPECT_EQ(w.boneIndex2, 1);
        EXPECT_EQ(w.boneIndex3, 2);
        EXPECT_NEAR(w.weight0, 0.35f / 0.8f, 1e-6f);
        EXPECT_NEAR(w.weight3, 0.1f / 0.8f, 1e-6f);
    }
}

// Star-shaped blobs are closed, often concave, and cut into several loops by many planes.
TEST_F(MeshSlicerTest, RandomPlanesThroughRandomClosedMeshes) {
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> unit(-1, 1);
    MeshCut again;
    int cuts = 0;
    for (int m = 0; m < 12; ++m) {
        Ref<Mesh> mesh = test::Blob("Blob", 200 + 150 * m, random);
        for (int p = 0; p < 20; ++p) {
            SCOPED_TRACE("mesh " + std::to_string(m) + ", plane " + std::to_string(p));
            const Vector3 normal{unit(random), unit(random), unit(random)};
            const Plane plane(normal, Vector3{unit(random), unit(random), unit(random)} * 0.8f);
            if (normal.magnitude() < 0.1f || !slicer.Cut(*mesh, plane, cut)) continue;
            ++cuts;
            ExpectExactCut(*mesh, plane, cut);
            // The same input gives the same output, to the bit, from a slicer of its own.
            MeshSlicer other;
            ASSERT_TRUE(other.Cut(*mesh, plane, again));
            for (auto [a, b] : {std::pair{&cut.negative, &again.negative}, std::pair{&cut.positive, &again.positive}}) {
                ASSERT_EQ(a->vertices.size(), b->vertices.size());
                EXPECT_EQ(std::memcmp(a->vertices.data(), b->vertices.data(), a->vertices.size() * sizeof(Vector3)), 0);
                EXPECT_EQ(a->submeshes, b->submeshes);
            }
        }
    }
    EXPECT_GT(cuts, 100);
}

}  // namespace
