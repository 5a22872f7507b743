// The headless game runner.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays the game headless."};
    int frames = 600;
    int seed = 1;
    double frameRate = 60;
    app.add_option("--frames", frames, "Frames to run")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--frame-rate", frameRate, "Simulated frames per second")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    size_t errors = 0;
    engine::Debug::AddLogListener([&](const engine::LogEntry& entry) {
        if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) ++errors;
    });

    engine::Engine& engine = engine::Engine::Instance();
    engine.SetClock(std::make_unique<engine::SimulatedClock>(1.0 / frameRate));
    engine.random().InitState(seed);
    engine.Step(frames);

    std::printf("ran %d frames, %.2f simulated seconds, seed %d, %zu errors\n", frames,
                engine::Time::realtimeSinceStartupAsDouble(), seed, errors);
    return errors == 0 ? 0 : 1;
}
