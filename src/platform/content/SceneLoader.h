#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

enum class LoadSceneMode {
    Single,    // the scene's roots are destroyed first, except those kept with DontDestroyOnLoad
    Additive,  // the file's objects join what is there
};

// Loads a scene file (content/Scenes/*.json). The whole hierarchy is built outside the scene first, so every
// object's fields and references are in place before the first Awake; then each root joins the scene in file order.
class SceneLoader {
public:
    // The new roots; empty when the file can't be read or is not a scene (the error is logged).
    static std::vector<Ref<SceneObject>> Load(const std::filesystem::path& file,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    // The same from text; `file` names it in messages.
    static std::vector<Ref<SceneObject>> LoadText(std::string_view text, std::string_view file,
                                                  LoadSceneMode mode = LoadSceneMode::Single);
};

}  // namespace engine
