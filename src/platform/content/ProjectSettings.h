#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Project settings kept as content (content/Settings/). Load them before any content that names a layer.
class ProjectSettings {
public:
    // Every settings file of the content folder (today Settings/Layers.json). False when any of them had errors.
    static bool Load(const std::filesystem::path& contentDirectory);

    // Settings/Layers.json: the layer names and the pairs of layers that do not collide (content/README.md). The
    // file gives the whole table: indices it leaves out have no name, and every pair it doesn't list collides.
    // Bad entries are logged and skipped; false when there were any.
    static bool LoadLayers(const std::filesystem::path& file);
    static bool ApplyLayers(std::string_view text, std::string_view file);
};

}  // namespace engine
