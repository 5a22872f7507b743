#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/content/Resources.h"

namespace engine {

// Serves the content folder's Resources/: data assets from "<path>.asset", templates from "<path>.template" (JSON,
// content/README.md). Each is loaded once and cached: loading a path again gives the same object until it is
// unloaded or destroyed. Paths are normalized first ("Levels/./X" is "Levels/X"); one that could leave the folder
// or holds a NUL byte gives null.
class FileResources final : public IResources {
public:
    static constexpr std::string_view kAssetExtension = ".asset";
    static constexpr std::string_view kTemplateExtension = ".template";

    // The content folder (the one that holds Resources/, Scenes/ and Settings/).
    explicit FileResources(std::filesystem::path contentDirectory);

    const std::filesystem::path& contentDirectory() const { return contentDirectory_; }
    std::filesystem::path resourcesDirectory() const { return contentDirectory_ / "Resources"; }

    Ref<DataAsset> LoadAsset(std::string_view path, const TypeInfo& type) override;
    Ref<SceneObject> LoadTemplate(std::string_view path) override;
    void Unload(Object& asset) override;
    // Only declared fields count as users: a Ref kept elsewhere (a local, a pending request) does not keep an asset.
    void UnloadUnusedAssets() override;

    // Loaded and still alive.
    bool IsLoaded(std::string_view path) const;

private:
    struct Entry {
        Ref<Object> object;
        bool isTemplate = false;
    };

    // `path` is normalized (NormalizeResourcePath), so it can't reach outside the resources folder.
    std::filesystem::path FileFor(const std::string& path, std::string_view extension) const;
    Ref<Object> Cached(const std::map<std::string, Entry, std::less<>>& cache, std::string_view path) const;

    std::filesystem::path contentDirectory_;
    std::map<std::string, Entry, std::less<>> assets_;
    std::map<std::string, Entry, std::less<>> templates_;
};

}  // namespace engine
