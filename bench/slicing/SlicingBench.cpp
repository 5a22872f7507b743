// Plane cuts of closed meshes with caps: a UV-seamed sphere of 1k, 5k and 20k triangles (normals and UVs), and a
// star-shaped blob of the same sizes whose cross-sections are concave and fall into several loops. Each iteration
// cuts through the middle at another tilt. `ms_per_cut` is set against a 60 fps frame (16.7 ms) on one core,
// `ns_per_triangle` shows the cost is flat in the size, and `allocs_per_cut` counts heap allocations of a warm
// slicer into a reused result (0 is the goal). Then a skinned body on four bones, cut on its current pose.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/slicing/MeshSlicer.h"
#include "platform/slicing/SliceableCharacter.h"
#include "support/AllocationCounter.h"
#include "support/MeshShapes.h"

namespace {

using namespace engine;

constexpr double kFrameMs = 1000.0 / 60.0;

// Planes through the middle, turning from one iteration to the next so no cut is cheaper than another.
Plane Tilted(size_t i, const Vector3& centre) {
    const float a = 0.37f * static_cast<float>(i % 64);
    return Plane(Vector3{std::cos(a), 0.6f, std::sin(a)}, centre);
}

template <class Cut>
void RunCuts(benchmark::State& state, int triangles, Cut&& cut) {
    using Clock = std::chrono::steady_clock;
    MeshCut result;
    for (int warm = 0; warm < 64; ++warm) cut(static_cast<size_t>(warm), result);
    size_t allocations = 0, cuts = 0;
    double seconds = 0;
    for (auto _ : state) {
        test::AllocationCounter counter;
        const auto start = Clock::now();
        cut(cuts, result);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += counter.count();
        ++cuts;
        benchmark::DoNotOptimize(result.negative.vertices.data());
    }
    const double perCut = seconds / static_cast<double>(cuts);
    state.counters["ms_per_cut"] = perCut * 1e3;
    state.counters["frame_share"] = perCut * 1e3 / kFrameMs;
    state.counters["ns_per_triangle"] = perCut * 1e9 / triangles;
    state.counters["allocs_per_cut"] = static_cast<double>(allocations) / static_cast<double>(cuts);
}

// Argument 1: 0 for the sphere, 1 for the blob.
void BM_CutClosedMesh(benchmark::State& state) {
    engine::Reset();
    const auto triangles = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    Ref<Mesh> mesh = state.range(1) ? test::Blob("Blob", triangles, random) : test::Sphere("Sphere", triangles, true);
    MeshSlicer slicer;
    RunCuts(state, triangles,
            [&](size_t i, MeshCut& result) { slicer.Cut(*mesh, Tilted(i, Vector3::zero()), result); });
    engine::Reset();
}
BENCHMARK(BM_CutClosedMesh)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->ArgNames({"triangles", "blob"})
    ->Unit(benchmark::kMillisecond);

// A body-sized capsule (a stretched sphere of 3k triangles, the low-poly enemies' size) on a chain of four bones
// up its height, each bent 20 degrees, under `body`; with `physical`, each bone carries a box collider, a rigid body
// and a joint to the bone below, as an enemy's ragdoll does.
constexpr int kBodyTriangles = 3000;

SkinnedMeshRenderer& SkinnedBody(SceneObject& body, bool physical) {
    Ref<Mesh> mesh = test::Sphere("Body", kBodyTriangles, true);
    std::vector<Vector3> vertices = mesh->vertices();
    std::vector<BoneWeight> weights;
    for (Vector3& v : vertices) {
        v.y = (v.y + 1) * 0.9f;  // 0 to 1.8 tall
        const float along = std::clamp(v.y / 0.45f - 0.5f, 0.0f, 2.999f);
        const int bone = static_cast<int>(along);
        const float blend = along - static_cast<float>(bone);
        weights.push_back(BoneWeight{bone, bone + 1, 0, 0, 1 - blend, blend, 0, 0});
    }
    mesh->SetVertices(vertices);
    mesh->SetBoneWeights(weights);
    std::vector<Matrix4x4> bindposes;
    std::vector<Ref<Transform>> bones;
    Transform* parent = &body.transform();
    Rigidbody* below = nullptr;
    for (int b = 0; b < 4; ++b) {
        Ref<SceneObject> bone = SceneObject::Create("Bone", parent);
        bone->transform().SetLocalPosition({0, b == 0 ? 0.0f : 0.45f, 0});
        bindposes.push_back(bone->transform().localToWorldMatrix().inverse());
        bones.push_back(Ref<Transform>(&bone->transform()));
        parent = &bone->transform();
        if (!physical) continue;
        bone->AddComponent<BoxCollider>()->SetSize({0.5f, 0.45f, 0.5f});
        auto* rigidbody = bone->AddComponent<Rigidbody>();
        rigidbody->SetIsKinematic(true);
        if (below) bone->AddComponent<CharacterJoint>()->SetConnectedBody(below);
        below = rigidbody;
    }
    mesh->SetBindposes(bindposes);
    for (const auto& bone : bones) bone->SetLocalRotation(Quaternion::Euler(0, 0, 20));
    auto* skin = body.AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones(bones);
    return *skin;
}

void BM_CutSkinnedBody(benchmark::State& state) {
    engine::Reset();
    Ref<SceneObject> body = SceneObject::Create("Enemy");
    SkinnedMeshRenderer& skin = SkinnedBody(*body, false);
    MeshSlicer slicer;
    RunCuts(state, kBodyTriangles, [&](size_t i, MeshCut& result) {
        slicer.Cut(skin, Tilted(i, Vector3{0, 0.8f, 0}), result);
    });
    engine::Reset();
}
BENCHMARK(BM_CutSkinnedBody)->Unit(benchmark::kMillisecond);

// A whole enemy cut: that body with its ragdoll, cut through the frame that delivers the cut (the two copies with
// their sides, the bodies and joints sorted), timed with the rest of that frame.
void BM_CutWholeEnemy(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Reset();
    Ref<SceneObject> source = SceneObject::CreateTemplate("Enemy");
    source->AddComponent<SliceableCharacter>();
    SkinnedBody(*source, true);
    size_t cuts = 0;
    double seconds = 0;
    for (auto _ : state) {
        Ref<SceneObject> enemy = Instantiate(*source);
        Engine::Instance().Step();
        SliceResult delivered;
        enemy->GetComponent<SliceableCharacter>()->Slice(
            Tilted(cuts, Vector3{0, 0.8f, 0}), 0, [&](const SliceResult& result) { delivered = result; });
        const auto start = Clock::now();
        Engine::Instance().Step();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++cuts;
        if (!delivered.cut) state.SkipWithError("the cut missed the body");
        Destroy(delivered.negative);
        Destroy(delivered.positive);
        Engine::Instance().Step();
    }
    const double perCut = seconds / static_cast<double>(cuts);
    state.counters["ms_per_cut"] = perCut * 1e3;
    state.counters["frame_share"] = perCut * 1e3 / kFrameMs;
    engine::Reset();
}
BENCHMARK(BM_CutWholeEnemy)->Unit(benchmark::kMillisecond);

}  // namespace
