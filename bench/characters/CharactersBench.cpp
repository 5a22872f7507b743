// A level's fighting crowd: fifty eleven-part enemies for a minute of game time, three in five running at the
// player and thrown down by a hit every two seconds (they fall, lie and get up), the rest culled. The physics step
// is timed apart through its hook, so the counters show the game's own cost per frame beside it, and per enemy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "gameplay/characters/Enemy.h"
#include "platform/core/Engine.h"
#include "support/GameContentBench.h"
#include "support/TempDirectory.h"

namespace {

using engine::Ref;
using Clock = std::chrono::steady_clock;

constexpr int FramesPerSecond = 60;
constexpr int Seconds = 60;
constexpr int HitEveryFrames = 2 * FramesPerSecond;

void Crowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    test::TempDirectory saves("bench-characters");
    double physicsSeconds = 0;
    double totalSeconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = test::FreshGameEngine(saves.path());
        // The first tutorial level: its ground, path and player; the crowd stands on its ground ahead of him.
        Ref<game::LevelBase> level = test::FirstTutorialLevel(engine);
        Ref<engine::SceneObject> source = engine::Resources::LoadTemplate("Characters/EnemyRunner");
        std::vector<Ref<game::Enemy>> running;
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 at(static_cast<float>(i % 10) * 2.5f - 11, 0, 25 + static_cast<float>(i / 10) * 2.5f);
            Ref<engine::SceneObject> copy =
                engine::Instantiate(*source, &level->transform(), false);
            copy->transform().SetPosition(at);
            Ref<game::Enemy> enemy = copy->GetComponent<game::Enemy>();
            enemy->Initialize();
            if (i % 5 < 3) {
                enemy->RagdollController()->SwitchableActive(true);
                enemy->SwitchMoveActivity(true);
                running.push_back(enemy);
            } else {
                enemy->SetIsCharacterVisibleByCamera(false);
            }
        }
        level->GetComponent<game::LevelCharactersController>()->SetEnabled(false);
        auto step = engine.hooks().physicsStep;
        engine.hooks().physicsStep = [&physicsSeconds, step](float dt) {
            const Clock::time_point start = Clock::now();
            step(dt);
            physicsSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        };
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        for (int frame = 1; frame <= FramesPerSecond * Seconds; ++frame) {
            if (frame % HitEveryFrames == 0) {
                for (const Ref<game::Enemy>& enemy : running) {
                    game::DamageInfo hit;
                    hit.DamageType = game::DamageType::Default;
                    hit.Force = 30;
                    hit.ForceDirection = engine::Vector3(0, 0, 1);
                    hit.AdditionalDirection = engine::Vector3(0, 0.5f, 0);
                    hit.HitRigidbody = enemy->HipsRigidbody();
                    enemy->HealthComponent()->TryDamage(hit);
                }
            }
            engine.Step();
            ++frames;
        }
        totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        state.PauseTiming();
        engine::Reset();
        state.ResumeTiming();
    }
    const double gameSeconds = totalSeconds - physicsSeconds;
    state.counters["game_us_per_frame"] = 1e6 * gameSeconds / static_cast<double>(frames);
    state.counters["physics_us_per_frame"] = 1e6 * physicsSeconds / static_cast<double>(frames);
    state.counters["game_us_per_enemy_frame"] = 1e6 * gameSeconds / static_cast<double>(frames * count);
}

BENCHMARK(Crowd)->Arg(10)->Arg(30)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
