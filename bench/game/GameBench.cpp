// The whole game as the runner plays it: booted from its content like game_app, played by the scripted player at 60
// frames a second on one thread. The physics step is timed apart through its hook, so each case shows the frame's
// split. Goals: at least 600 simulated seconds per wall second, and resident memory flat from 100 levels on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/startup/Boot.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/content/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/sdk/AdMediationSdk.h"
#include "player/ScriptedPlayer.h"
#include "support/TempDirectory.h"

namespace {

using engine::Ref;
using Clock = std::chrono::steady_clock;

constexpr int FramesPerSecond = 60;
constexpr int Seed = 1;
constexpr double MaxLevelSeconds = 240;

// Wall time of the frames and of the physics steps inside them.
struct FrameTimes {
    double totalSeconds = 0;
    double physicsSeconds = 0;
    int64_t frames = 0;
};

// A fresh engine booted as game_app boots it (seed 1, ads always ready), the physics step timed into `times`.
engine::Engine& BootGame(const std::filesystem::path& data, FrameTimes& times) {
    engine::Reset();
    engine::Engine& engine = engine::Engine::Instance();
    engine.SetClock(std::make_unique<engine::SimulatedClock>(1.0 / FramesPerSecond));
    engine.random().InitState(Seed);
    engine::AdMediationSdk::SetMode(engine::AdNetworkMode::AlwaysReady);
    engine::AdMediationSdk::SetSeed(Seed);
    if (!game::Boot(GAME_CONTENT_DIR, data)) throw std::runtime_error("the game did not boot");
    auto step = engine.hooks().physicsStep;
    engine.hooks().physicsStep = [&times, step](float dt) {
        const Clock::time_point start = Clock::now();
        step(dt);
        times.physicsSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
    return engine;
}

// One frame of the game and of the player's answer to it, timed.
void PlayFrame(engine::Engine& engine, game::player::ScriptedPlayer& player, FrameTimes& times) {
    const Clock::time_point start = Clock::now();
    engine.Step();
    player.Update();
    times.totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++times.frames;
}

// Plays until `levels` levels have ended, calling `ended` after each. A player that finds the run stuck (a level
// it cannot win, lost five times running) stops acting; a fresh one takes over, so the levels keep coming.
template <class OnEnded>
void PlayLevels(engine::Engine& engine, int levels, FrameTimes& times, OnEnded ended) {
    int played = 0;
    while (played < levels) {
        game::player::ScriptedPlayer player(Seed, MaxLevelSeconds);
        while (played < levels && !player.IsStuck()) {
            const int before = player.LevelsEnded();
            PlayFrame(engine, player, times);
            for (int i = before; i < player.LevelsEnded(); ++i) ended(++played);
        }
    }
}

void ReportFrames(benchmark::State& state, const FrameTimes& times) {
    const double frames = static_cast<double>(times.frames);
    state.counters["sim_s_per_wall_s"] = frames / FramesPerSecond / times.totalSeconds;
    state.counters["us_per_frame"] = 1e6 * times.totalSeconds / frames;
    state.counters["physics_us_per_frame"] = 1e6 * times.physicsSeconds / frames;
    state.counters["rest_us_per_frame"] = 1e6 * (times.totalSeconds - times.physicsSeconds) / frames;
}

// The player through the first levels of the catalogue, menus and result screens included, as scripts/run plays.
void PlayedLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    test::TempDirectory data("bench-game");
    FrameTimes times;
    int ended = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = BootGame(data.path(), times);
        state.ResumeTiming();
        PlayLevels(engine, levels, times, [&](int) { ++ended; });
        state.PauseTiming();
        engine::Reset();
        data.Remove();
        state.ResumeTiming();
    }
    ReportFrames(state, times);
    state.counters["sim_s_per_level"] = static_cast<double>(times.frames) / FramesPerSecond / ended;
}

// A minute of the first level with fifty more enemies of the catalogue running at the player on its ground.
void FiftyEnemies(benchmark::State& state) {
    constexpr int Enemies = 50;
    constexpr int Frames = 60 * FramesPerSecond;
    test::TempDirectory data("bench-game");
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = BootGame(data.path(), times);
        // The start-up makes the first level over a few frames, which are not counted.
        const double physicsBefore = times.physicsSeconds;
        while (!game::LevelsManager::Instance()->CurrentLevel()) engine.Step();
        times.physicsSeconds = physicsBefore;
        Ref<game::LevelBase> level = game::LevelsManager::Instance()->CurrentLevel();
        Ref<engine::SceneObject> source = engine::Resources::LoadTemplate("Characters/EnemyRunner");
        for (int i = 0; i < Enemies; ++i) {
            const engine::Vector3 at(static_cast<float>(i % 10) * 2.5f - 11, 0, 25 + static_cast<float>(i / 10) * 2.5f);
            Ref<engine::SceneObject> copy = engine::Instantiate(*source, &level->transform(), false);
            copy->transform().SetPosition(at);
            Ref<game::Enemy> enemy = copy->GetComponent<game::Enemy>();
            enemy->Initialize();
            enemy->RagdollController()->SwitchableActive(true);
            enemy->SwitchMoveActivity(true);
        }
        game::player::ScriptedPlayer player(Seed, MaxLevelSeconds);
        state.ResumeTiming();
        for (int frame = 0; frame < Frames; ++frame) PlayFrame(engine, player, times);
        state.PauseTiming();
        engine::Reset();
        data.Remove();
        state.ResumeTiming();
    }
    ReportFrames(state, times);
    state.counters["enemies"] = Enemies;
}

// Megabytes of a /proc/self/status line ("VmHWM", "VmRSS").
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

// Resident memory as the player plays level after level: the peak and current resident size after 10, 100 and
// 1000 ended levels.
void LevelsMemory(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    test::TempDirectory data("bench-game");
    for (auto _ : state) {
        FrameTimes times;
        engine::Engine& engine = BootGame(data.path(), times);
        PlayLevels(engine, levels, times, [&](int played) {
            if (played != 10 && played != 100 && played != 1000) return;
            const std::string at = std::to_string(played);
            state.counters["peak_MB_after_" + at] = StatusMegabytes("VmHWM");
            state.counters["rss_MB_after_" + at] = StatusMegabytes("VmRSS");
        });
        ReportFrames(state, times);
        engine::Reset();
        data.Remove();
    }
}

// The memory case first, so its peaks are its own.
BENCHMARK(LevelsMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PlayedLevels)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FiftyEnemies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
