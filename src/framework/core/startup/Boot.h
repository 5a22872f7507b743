#pragma once

#include <filesystem>

namespace game {

// What the engine does before the game's first frame: the project settings and resources of the content directory,
// the save files' directory, the GUID table, then the first scene (content/Scenes/Main.json), whose creation callbacks start the
// game. False when the scene could not be loaded (the error is logged).
bool Boot(const std::filesystem::path& contentDirectory, const std::filesystem::path& dataDirectory);

}  // namespace game
