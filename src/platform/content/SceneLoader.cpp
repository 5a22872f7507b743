/*
 * Replaces or extends the running scene from a JSON scene file. Load reads the file and hands its
 * text to LoadText, which clears old roots in Single mode, builds the new hierarchy and has the
 * scene adopt each root.
 */
#include "platform/content/SceneLoader.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"

namespace engine {

std::vector<Ref<SceneObject>> SceneLoader::Load(const std::filesystem::path& file, LoadSceneMode mode) {
    std::string text, problem;
    // An unreadable file returns before LoadText, so the current scene keeps its roots even in
    // Single mode.
    if (!ReadContentFile(file, text, problem)) {
        Debug::LogError(file.generic_string() + ": can't read the scene file: " + problem);
        return {};
    }
    return LoadText(text, file.generic_string(), mode);
}

std::vector<Ref<SceneObject>> SceneLoader::LoadText(std::string_view text, std::string_view file, LoadSceneMode mode) {
    Scene& scene = Engine::Instance().scene();
    if (mode == LoadSceneMode::Single) {
        // A copy, so the loop doesn't depend on the scene's own list staying unchanged while
        // Destroy runs.
        std::vector<Ref<SceneObject>> old(scene.roots().begin(), scene.roots().end());
        for (const Ref<SceneObject>& root : old)
            if (root && !root->IsDontDestroyOnLoad()) Destroy(root);
    }
    ContentLoader loader(Engine::Instance().resources());
    std::vector<Ref<SceneObject>> roots = loader.LoadSceneRoots(text, file);
    for (const Ref<SceneObject>& root : roots)
        if (SceneObject* r = root.Get()) scene.Adopt(*r);
    return roots;
}

}  // namespace engine
