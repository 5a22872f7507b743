// The physics service against raw Bullet on the same world: N spheres (radius 0.5, mass 1) dropped on a static floor
// box, 60 fps frames over a 0.02 s step, 10 solver iterations, no sleeping. `ratio` is our frame time over Bullet's,
// measured interleaved in one run; `allocs_per_step` counts heap allocations inside our step (Bullet's beside it).
// Then the queries against the body count, sleep against awake, and destroying bodies in bulk.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kIterations = 10;
constexpr float kFriction = 0.6f;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Spheres on a grid above the floor: the same layout in both worlds.
Vector3 Slot(int i, int count) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    return Vector3((i % side) * 1.5f, 1 + (i / (side * side)) * 1.5f + 0.5f, ((i / side) % side) * 1.5f);
}

std::vector<Ref<SceneObject>> BuildEngineWorld(int count) {
    engine::Reset();
    Engine::Instance().settings().solverIterations = kIterations;
    auto floor = SceneObject::Create("floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
    std::vector<Ref<SceneObject>> balls;
    for (int i = 0; i < count; ++i) {
        auto ball = SceneObject::Create("ball");
        ball->transform().SetPosition(Slot(i, count));
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
        balls.push_back(ball);
    }
    return balls;
}

// The same world through Bullet's own API, as a game on bare Bullet would build it (no motion states).
struct RawWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(100, 0.5f, 100)};
    btSphereShape ballShape{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit RawWorld(int count) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = kIterations;
        floorShape.setMargin(0.02f);
        auto add = [&](btCollisionShape* shape, float mass, const btVector3& at) {
            btVector3 inertia(0, 0, 0);
            if (mass > 0) shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
            info.m_friction = kFriction;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            if (mass > 0) bodies.back()->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(bodies.back().get());
        };
        add(&floorShape, 0, btVector3(0, -0.5f, 0));
        for (int i = 0; i < count; ++i) {
            Vector3 p = Slot(i, count);
            add(&ballShape, 1, btVector3(p.x, p.y, p.z));
        }
    }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

// Each iteration is one 60 fps frame: both worlds run the fixed steps that frame owes (0 or 1 of 0.02 s).
void BM_StepAgainstRawBullet(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    BuildEngineWorld(count);
    RawWorld raw(count);
    Physics& physics = Engine::Instance().physics();
    // The first step builds every shape: not a steady one.
    physics.Step(kStep);
    raw.world.stepSimulation(kStep, 0, kStep);
    double ours = 0, bare = 0, owed = 0;
    size_t ourAllocations = 0, rawAllocations = 0, steps = 0;
    for (auto _ : state) {
        owed += kFrame;
        double frame = 0;
        while (owed >= kStep) {
            owed -= kStep;
            ++steps;
            test::AllocationCounter counter;
            auto t0 = Clock::now();
            physics.Step(kStep);
            auto t1 = Clock::now();
            ourAllocations += counter.count();
            counter.Reset();
            raw.world.stepSimulation(kStep, 0, kStep);
            auto t2 = Clock::now();
            rawAllocations += counter.count();
            ours += Seconds(t0, t1);
            bare += Seconds(t1, t2);
            frame += Seconds(t0, t1);
        }
        state.SetIterationTime(frame);
    }
    double perStep = steps ? 1.0 / static_cast<double>(steps) : 0;
    state.counters["ours_us"] = benchmark::Counter(ours * 1e6 * perStep);
    state.counters["bullet_us"] = benchmark::Counter(bare * 1e6 * perStep);
    state.counters["ratio"] = benchmark::Counter(bare > 0 ? ours / bare : 0);
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(ourAllocations) * perStep);
    state.counters["bullet_allocs_per_step"] = benchmark::Counter(static_cast<double>(rawAllocations) * perStep);
    engine::Reset();
}
BENCHMARK(BM_StepAgainstRawBullet)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Bodies resting on the floor; the queries start beside them, so each finds the same thing at every count.
void Settle(int count) {
    BuildEngineWorld(count);
    for (int i = 0; i < 100; ++i) Engine::Instance().physics().Step(kStep);
}

void BM_Raycast(benchmark::State& state) {
    Settle(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(Vector3(-3, 2, -3), Vector3::down(), hit, 5);
    }
    benchmark::DoNotOptimize(hits);
    engine::Reset();
}
BENCHMARK(BM_Raycast)->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kNanosecond);

void BM_SphereCast(benchmark::State& state) {
    Settle(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::SphereCast(Vector3(-3, 2, -3), 0.1f, Vector3::down(), hit, 5);
    }
    benchmark::DoNotOptimize(hits);
    engine::Reset();
}
BENCHMARK(BM_SphereCast)->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kNanosecond);

// 1000 resting bodies stepped awake, then all put to sleep: `asleep_over_awake` is the ratio of the two step times.
void BM_ThousandAsleep(benchmark::State& state) {
    auto balls = BuildEngineWorld(1000);
    Physics& physics = Engine::Instance().physics();
    for (int i = 0; i < 100; ++i) physics.Step(kStep);
    auto timeSteps = [&] {
        auto t0 = Clock::now();
        for (int i = 0; i < 20; ++i) physics.Step(kStep);
        return Seconds(t0, Clock::now());
    };
    double awake = 0, asleep = 0;
    for (auto _ : state) {
        for (auto& ball : balls) ball->GetComponent<Rigidbody>()->WakeUp();
        awake += timeSteps();
        for (auto& ball : balls) ball->GetComponent<Rigidbody>()->Sleep();
        double slept = timeSteps();
        asleep += slept;
        state.SetIterationTime(slept / 20);
    }
    state.counters["awake_us"] = benchmark::Counter(awake * 1e6 / 20 / state.iterations());
    state.counters["asleep_us"] = benchmark::Counter(asleep * 1e6 / 20 / state.iterations());
    state.counters["asleep_over_awake"] = benchmark::Counter(awake > 0 ? asleep / awake : 0);
    engine::Reset();
}
BENCHMARK(BM_ThousandAsleep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 1000 resting bodies destroyed in one frame: the frame that removes them, and the step after it.
void BM_DestroyThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto balls = BuildEngineWorld(1000);
        for (int i = 0; i < 50; ++i) Engine::Instance().physics().Step(kStep);
        state.ResumeTiming();
        for (auto& ball : balls) Destroy(ball);
        Engine::Instance().Step();
        Engine::Instance().physics().Step(kStep);
    }
    engine::Reset();
}
BENCHMARK(BM_DestroyThousand)->Unit(benchmark::kMillisecond);

}  // namespace
