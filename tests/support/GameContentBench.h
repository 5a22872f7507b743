#pragma once

// What the content benchmarks share: a fresh engine on the game's own content, and its first tutorial level.
#include <filesystem>
#include <memory>

#include "gameplay/levels/LevelsManager.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/core/Engine.h"
#include "platform/storage/SaveFiles.h"

namespace test {

// A reset engine reading GAME_CONTENT_DIR, saving under `saves`.
inline engine::Engine& FreshGameEngine(const std::filesystem::path& saves) {
    engine::Reset();
    engine::SaveFiles::SetDirectory(saves);
    engine::ProjectSettings::Load(GAME_CONTENT_DIR);
    engine::Engine& engine = engine::Engine::Instance();
    engine.SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    return engine;
}

// The first tutorial level (its ground, path and player), made and stepped once.
inline engine::Ref<game::LevelBase> FirstTutorialLevel(engine::Engine& engine) {
    engine::Ref<game::LevelsManager> manager = game::LevelsManager::Instance();
    game::LocationInfo& location = manager->CurrentLocationsSettings()->_tutorialLocationInfos.at(0);
    manager->CreateLevel(&location.LocationLevels.at(0), &location, nullptr);
    engine.Step();
    return manager->CurrentLevel();
}

}  // namespace test
