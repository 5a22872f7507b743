// A chain of twenty bombs, 2 m apart, spreading along a street of thirty enemies: every blast sorts what it
// overlaps, hits the enemies in reach (they fall as ragdolls) and sets off the next bomb half a second later. Timed
// from the first blast until the last bomb is gone, per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "framework/core/utils/LayersNames.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/obstacles/ExplodeObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameContentBench.h"
#include "support/TempDirectory.h"

namespace {

using engine::Ref;
using Clock = std::chrono::steady_clock;

constexpr int Bombs = 20;
constexpr int Enemies = 30;
constexpr int MaxFrames = 60 * 60;

void Build(std::vector<Ref<game::ExplodeObject>>& bombs) {
    Ref<engine::SceneObject> ground = engine::SceneObject::Create("Ground");
    ground->SetLayer(engine::Layers::NameToLayer(game::LayersNames::Ground));
    ground->transform().SetPosition({0, -0.5f, 20});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 60});
    Ref<engine::SceneObject> source = engine::Resources::LoadTemplate("Characters/EnemyRunner");
    for (int i = 0; i < Enemies; ++i) {
        const engine::Vector3 at(i % 2 == 0 ? -1.5f : 1.5f, 0, static_cast<float>(i) * 40.0f / Enemies);
        Ref<game::Enemy> enemy = engine::Instantiate(*source, at, engine::Quaternion::identity())
                                     ->GetComponent<game::Enemy>();
        enemy->Initialize();
    }
    for (int i = 0; i < Bombs; ++i) {
        Ref<engine::SceneObject> bomb = engine::SceneObject::Create("Bomb");
        bomb->SetLayer(engine::Layers::NameToLayer(game::LayersNames::Obstacle));
        bomb->transform().SetPosition({0, 0.5f, static_cast<float>(i) * 2});
        bomb->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        bomb->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Ref<game::ExplodeObject> explode = bomb->AddComponent<game::ExplodeObject>();
        explode->_damageInfo.DamageType = game::DamageType::Explosion;
        explode->_damageInfo.Damage = 20;
        explode->_damageInfo.Force = 30;
        bombs.push_back(explode);
    }
}

void ChainedBombsAmongRagdolls(benchmark::State& state) {
    test::TempDirectory saves("bench-obstacles");
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = test::FreshGameEngine(saves.path());
        std::vector<Ref<game::ExplodeObject>> bombs;
        Build(bombs);
        engine.Step();
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        bombs.front()->TryActivate();
        // Until the last bomb has gone off (bounded, should the chain ever stop).
        for (int frame = 0; frame < MaxFrames && bombs.back() && !bombs.back()->IsActive(); ++frame) {
            engine.Step();
            ++frames;
        }
        if (bombs.back()) state.SkipWithError("the chain stopped before the last bomb");
        engine.Step(30);  // the last blast's hits and the falling bodies
        frames += 30;
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["us_per_frame"] = 1e6 * seconds / static_cast<double>(frames);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

BENCHMARK(ChainedBombsAmongRagdolls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
