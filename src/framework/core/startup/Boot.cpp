/*
 * Prepares the engine from the two directories and ends by loading the first scene, whose load
 * result decides the return value.
 */
#include "framework/core/startup/Boot.h"

#include <memory>

#include "framework/core/assets/GuidMapper.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Engine.h"
#include "platform/storage/SaveFiles.h"

namespace game {

bool Boot(const std::filesystem::path& contentDirectory, const std::filesystem::path& dataDirectory) {
    engine::Engine& engine = engine::Engine::Instance();
    engine::ProjectSettings::Load(contentDirectory);
    engine.SetResources(std::make_unique<engine::FileResources>(contentDirectory));
    engine::SaveFiles::SetDirectory(dataDirectory);
    GuidMapper::RuntimeInitialize();
    // Kept last because loading already runs creation callbacks, which may use the settings,
    // resources and GUID table prepared above.
    return !engine::SceneLoader::Load(contentDirectory / "Scenes" / "Main.json").empty();
}

}  // namespace game
