// The physics service against the Bullet step it drives: our step (sync, step, write-back, events) divided by a bare
// stepSimulation of the same world must stay a small constant as the body count grows. Plus the cost of sphere casts.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 0.02f;

// Spheres on a grid above a ground box: the same layout in both worlds.
Vector3 Slot(int i, int count) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    return Vector3((i % side) * 1.5f, 1 + (i / (side * side)) * 1.5f + 0.5f, ((i / side) % side) * 1.5f);
}

void BuildEngineWorld(int count) {
    engine::Reset();
    auto ground = SceneObject::Create("ground");
    ground->transform().SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
    for (int i = 0; i < count; ++i) {
        auto ball = SceneObject::Create("ball");
        ball->transform().SetPosition(Slot(i, count));
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
    }
}

struct RawWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(100, 0.5f, 100)};
    btSphereShape ballShape{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;

    explicit RawWorld(int count) {
        world.setGravity(btVector3(0, -9.81f, 0));
        auto add = [&](btCollisionShape* shape, float mass, const btVector3& at) {
            btVector3 inertia(0, 0, 0);
            if (mass > 0) shape->calculateLocalInertia(mass, inertia);
            motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
            bodies.push_back(std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), shape, inertia)));
            bodies.back()->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(bodies.back().get());
        };
        add(&groundShape, 0, btVector3(0, -0.5f, 0));
        for (int i = 0; i < count; ++i) {
            Vector3 p = Slot(i, count);
            add(&ballShape, 1, btVector3(p.x, p.y, p.z));
        }
    }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void BM_StepAgainstRawBullet(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    BuildEngineWorld(count);
    RawWorld raw(count);
    Physics& physics = Engine::Instance().physics();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        physics.Step(kDt);
        auto t1 = Clock::now();
        raw.world.stepSimulation(kDt, 0, kDt);
        auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["ours_us"] = benchmark::Counter(ours * 1e6 / state.iterations());
    state.counters["bullet_us"] = benchmark::Counter(bare * 1e6 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(bare > 0 ? ours / bare : 0);
    engine::Reset();
}
BENCHMARK(BM_StepAgainstRawBullet)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame's worth of projectile casts (1000) through a scene of 100 bodies on the ground.
void BM_ThousandSphereCasts(benchmark::State& state) {
    BuildEngineWorld(100);
    Physics& physics = Engine::Instance().physics();
    for (int i = 0; i < 50; ++i) physics.Step(kDt);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            RaycastHit hit;
            Vector3 origin(static_cast<float>(i % 40) * 0.4f - 1, 0.5f, -5);
            hits += Physics::SphereCast(origin, 0.1f, Vector3::forward(), hit, 30);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["per_cast"] =
        benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Reset();
}
BENCHMARK(BM_ThousandSphereCasts)->Unit(benchmark::kMillisecond);

}  // namespace
