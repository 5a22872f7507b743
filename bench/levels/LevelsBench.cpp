// The level flow's costs that grow with content: making a level from its template (load, copy, set-up of its
// characters, rig and triggers), the camera's visibility pass over the enemies, per enemy and frame, and the HUD's
// markers following moving targets, per marker and frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/startup/LocalGameContainer.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/markers/WorldObjectConnectorUiController.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/core/Engine.h"
#include "platform/storage/SaveFiles.h"
#include "support/TempDirectory.h"

namespace {

using engine::Ref;

void UseGameContent(const test::TempDirectory& saves) {
    engine::Reset();
    engine::SaveFiles::SetDirectory(saves.path());
    engine::ProjectSettings::Load(GAME_CONTENT_DIR);
    engine::Engine::Instance().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
}

// The catalogue's level with the most objects: the long path, the rig, the input reader and two enemies.
void CreateHeaviestLevel(benchmark::State& state) {
    test::TempDirectory saves("bench-levels");
    UseGameContent(saves);
    Ref<game::LevelsManager> manager = game::LevelsManager::Instance();
    game::LocationInfo* location = nullptr;
    game::LevelInfo* level = manager->CurrentLocationsSettings()->LevelInfoByName("City_3", location);
    for (auto _ : state) {
        manager->CreateLevel(level, location, nullptr);
        engine::Engine::Instance().Step();
    }
    benchmark::DoNotOptimize(manager->CurrentLevel());
    engine::Reset();
}

// A level whose camera looks down a street of the game's enemies, each hit by its visibility ray, behind a wall or
// not. The frame includes their standing bodies, so the pass is read against the same frame without it.
std::string StreetOfEnemies(int enemies) {
    std::string children;
    for (int i = 0; i < enemies; ++i) {
        const std::string name = "Enemy" + std::to_string(i);
        const std::string x = std::to_string((i % 10) * 2 - 9);
        const std::string z = std::to_string(5 + (i / 10) * 6);
        children += R"(, {"name": ")" + name + R"(", "template": "Characters/EnemyRunner", "overrides": {
            ":Transform": {"localPosition": [)" +
                    x + ", 0, " + z + R"(]}}})";
    }
    return R"({"components": [
        {"type": "LevelBase", "fields": {"_player": "Player:Player", "_cameraController": "Rig",
            "_charactersController": ":LevelCharactersController"}},
        {"type": "LevelCharactersController", "fields": {"_level": ":LevelBase", "_visibilityLayers": 16640,
            "_obstaclesLayer": 16384, "_maxDistance": 40}}],
      "children": [
        {"name": "Player", "template": "Characters/Player"},
        {"name": "Rig", "components": [{"type": "Transform", "fields": {"localPosition": [0, 1.5, -10]}},
            {"type": "CameraController", "fields": {"currentCamera": "Rig/Camera", "enabled": false}}],
         "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
        {"name": "Wall", "layer": 14, "components": [
            {"type": "Transform", "fields": {"localPosition": [-5, 1, 20]}},
            {"type": "BoxCollider", "fields": {"size": [8, 3, 0.5]}}]})" +
           children + "]}";
}

void VisibilityPass(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    test::TempDirectory saves("bench-visibility");
    UseGameContent(saves);
    engine::ContentLoader loader(engine::Engine::Instance().resources());
    Ref<engine::SceneObject> street = loader.LoadTemplate(StreetOfEnemies(enemies), "Street.template", "Bench/Street");
    Ref<engine::SceneObject> copy = engine::Instantiate(*street);
    Ref<game::LevelBase> level = copy->GetComponent<game::LevelBase>();
    level->Initialize();
    // The second argument 0 runs the same frame with the pass switched off.
    if (state.range(1) == 0) level->GetComponent<game::LevelCharactersController>()->SetEnabled(false);
    engine::Engine::Instance().Step();
    for (auto _ : state) engine::Engine::Instance().Step();
    state.counters["ns_per_enemy_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * enemies, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Reset();
}

// The game's enemy markers over 50 targets that circle the player of a real level, half of them off screen at any
// time. The second argument 0 runs the same frame with the markers' controller hidden (the targets still move).
void MarkersFollowingTargets(benchmark::State& state) {
    constexpr int kTargets = 50;
    test::TempDirectory saves("bench-markers");
    UseGameContent(saves);
    engine::SceneObject::Create("GameContainer")->AddComponent<game::LocalGameContainer>();
    Ref<game::LevelsManager> manager = game::LevelsManager::Instance();
    game::LocationInfo* location = nullptr;
    game::LevelInfo* level = manager->CurrentLocationsSettings()->LevelInfoByName("City_1", location);
    manager->CreateLevel(level, location, nullptr);
    engine::Engine::Instance().Step();
    Ref<game::TransformWorldObjectConnector> connector = manager->CurrentLevel()->TransformWorldObjectConnector();
    std::vector<Ref<engine::Transform>> targets;
    for (int i = 0; i < kTargets; ++i) {
        Ref<engine::SceneObject> target = engine::SceneObject::Create("Target" + std::to_string(i));
        connector->AddTarget(target->AddComponent<game::WorldObjectConnectorTransformTarget>());
        targets.emplace_back(&target->transform());
    }
    Ref<engine::SceneObject> markersTemplate = engine::Resources::Load<engine::SceneObject>("UI/Markers/EnemyMarkers");
    auto* markers = engine::Instantiate(*markersTemplate->GetComponent<game::WorldObjectConnectorUiController>(),
                                        game::ScreensManager::Instance()->screensTransform.Get());
    if (state.range(0) == 1) markers->Show();
    float angle = 0;
    for (auto _ : state) {
        angle += 0.02f;
        for (int i = 0; i < kTargets; ++i) {
            const float a = angle + static_cast<float>(i) * 0.125f;
            targets[static_cast<size_t>(i)]->SetPosition({std::cos(a) * 12, 1, std::sin(a) * 12 + 5});
        }
        engine::Engine::Instance().Step();
    }
    benchmark::DoNotOptimize(markers->TargetsUi().size());
    state.counters["ns_per_marker_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kTargets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Reset();
}

BENCHMARK(CreateHeaviestLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibilityPass)->Args({50, 1})->Args({50, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(MarkersFollowingTargets)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
