// The puppet's own cost per physics step: N eleven-muscle puppets standing on a floor, their behaviours on, one
// 0.02 s step per frame. Each iteration times an engine frame (the puppets' steps, the simulation, the frame's other
// passes), then a bare physics step of the same world: `puppet_us` is the frame beyond its simulation, per frame,
// `ns_per_muscle` that per muscle, `ratio` the frame over the bare step, `allocs_per_step` the heap allocations of a
// frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/puppet/FallBehaviour.h"
#include "platform/puppet/PuppetBehaviour.h"
#include "platform/puppet/PuppetMaster.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// One row of the body table. `parent` is an index into kParts, or -1 for the root, and a parent's
// row must come before its children's: BuildPuppets looks the parent up among the bodies and
// targets it has already made.
struct Part {
    const char* name;
    int parent;
    Vector3 position, size;  // position relative to the pelvis
};

// Pelvis, spine, head, arms and legs in two parts each.
constexpr Part kParts[] = {
    {"pelvis", -1, {0, 0, 0}, {0.35f, 0.2f, 0.2f}},           {"spine", 0, {0, 0.35f, 0}, {0.35f, 0.4f, 0.2f}},
    {"head", 1, {0, 0.75f, 0}, {0.2f, 0.25f, 0.2f}},          {"upperArmL", 1, {-0.35f, 0.45f, 0}, {0.3f, 0.1f, 0.1f}},
    {"lowerArmL", 3, {-0.65f, 0.45f, 0}, {0.3f, 0.1f, 0.1f}}, {"upperArmR", 1, {0.35f, 0.45f, 0}, {0.3f, 0.1f, 0.1f}},
    {"lowerArmR", 5, {0.65f, 0.45f, 0}, {0.3f, 0.1f, 0.1f}},  {"thighL", 0, {-0.1f, -0.35f, 0}, {0.12f, 0.45f, 0.12f}},
    {"shinL", 7, {-0.1f, -0.8f, 0}, {0.12f, 0.45f, 0.12f}},   {"thighR", 0, {0.1f, -0.35f, 0}, {0.12f, 0.45f, 0.12f}},
    {"shinR", 9, {0.1f, -0.8f, 0}, {0.12f, 0.45f, 0.12f}},
};
constexpr int kMuscles = sizeof(kParts) / sizeof(kParts[0]);

std::vector<Ref<PuppetMaster>> BuildPuppets(int count) {
    engine::Reset();
    // Every engine frame then advances by exactly 0.02 s whatever the real time, so a slow machine
    // simulates the same amount per frame as a fast one.
    Engine::Instance().SetClock(std::make_unique<SimulatedClock>(0.02));
    auto floor = SceneObject::Create("floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
    std::vector<Ref<PuppetMaster>> masters;
    for (int n = 0; n < count; ++n) {
        // Ten puppets to a row, 2 m apart: number 13 stands at x = 6, z = 2. At a pelvis height of
        // 1.05 the shins end at 1.05 - 0.8 - 0.225 = 0.025, just above the floor's top at 0.
        Vector3 at(static_cast<float>(n % 10) * 2, 1.05f, static_cast<float>(n / 10) * 2);
        auto root = SceneObject::Create("animated");
        std::vector<Muscle> muscles(kMuscles);
        std::vector<Rigidbody*> bodies;
        std::vector<Transform*> targets;
        for (const Part& part : kParts) {
            auto object = SceneObject::Create(part.name);
            object->transform().SetPosition(at + part.position);
            object->AddComponent<BoxCollider>()->SetSize(part.size);
            bodies.push_back(object->AddComponent<Rigidbody>());
            auto* joint = object->AddComponent<ConfigurableJoint>();
            // The pelvis has no parent, so its joint gets no connected body and no locked axes,
            // yet it still goes into the muscle list.
            if (part.parent >= 0) {
                joint->SetConnectedBody(bodies[part.parent]);
                // Halfway between the two centres, relative to this part: for the spine (0, -0.35,
                // 0) * 0.5 = (0, -0.175, 0). The world offset serves as a local one because the
                // parts are created unrotated.
                joint->SetAnchor((kParts[part.parent].position - part.position) * 0.5f);
                joint->SetXMotion(ConfigurableJointMotion::Locked);
                joint->SetYMotion(ConfigurableJointMotion::Locked);
                joint->SetZMotion(ConfigurableJointMotion::Locked);
            }
            // The targets are nested like the body parts, with the pelvis target under the
            // animated root.
            Transform* parent = part.parent >= 0 ? targets[part.parent] : &root->transform();
            auto target = SceneObject::Create(std::string(part.name) + "Target", parent);
            target->transform().SetPosition(at + part.position);
            targets.push_back(&target->transform());
            // The target was just pushed, so size() - 1 is this part's row in kParts; moving these
            // lines above the push would index one too low.
            muscles[targets.size() - 1].joint = joint;
            muscles[targets.size() - 1].target = &target->transform();
        }
        auto puppet = SceneObject::Create("puppet");
        auto* master = puppet->AddComponent<PuppetMaster>();
        master->SetMuscleSpring(1000);
        master->SetMuscleDamper(20);
        master->SetTargetRoot(&root->transform());
        master->SetMuscles(std::move(muscles));
        puppet->AddComponent<PuppetBehaviour>()->SetPuppetMaster(master);
        puppet->AddComponent<FallBehaviour>()->SetPuppetMaster(master);
        masters.emplace_back(master);
    }
    return masters;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_PuppetStep(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    BuildPuppets(count);
    Engine& engine = Engine::Instance();
    // 50 frames of 0.02 s make 1 s of simulated time, for the puppets to come to rest on the floor
    // before timing.
    for (int i = 0; i < 50; ++i) engine.Step();  // settled, warm
    Physics& physics = engine.physics();
    double driven = 0, idle = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        // Counts from here until it is read after the frame, before the bare step, whose
        // allocations therefore stay out.
        test::AllocationCounter counter;
        auto t0 = Clock::now();
        engine.Step();
        auto t1 = Clock::now();
        allocations += counter.count();
        // This step moves the same world on too, so an iteration simulates 0.04 s in all, and the
        // two timings are of consecutive states, not of one.
        physics.Step(0.02f);
        auto t2 = Clock::now();
        driven += Seconds(t0, t1);
        idle += Seconds(t1, t2);
        // Only the engine frame is reported as the iteration's time; the bare step serves the
        // counters alone.
        state.SetIterationTime(Seconds(t0, t1));
    }
    double frames = static_cast<double>(state.iterations());
    // With 10 puppets, a 900 us frame and a 400 us bare step give 500 us here, and 500000 / 110 =
    // about 4545 ns per muscle below.
    state.counters["puppet_us"] = benchmark::Counter((driven - idle) * 1e6 / frames);
    state.counters["ns_per_muscle"] = benchmark::Counter((driven - idle) * 1e9 / frames / (count * kMuscles));
    state.counters["ratio"] = benchmark::Counter(idle > 0 ? driven / idle : 0);
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    engine::Reset();
}
// The arguments are puppet counts, so 11, 110 and 330 muscles. UseManualTime makes the library use
// the times given to SetIterationTime.
BENCHMARK(BM_PuppetStep)->Arg(1)->Arg(10)->Arg(30)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
