#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Where data assets and object templates come from, by their path inside the resources folder (no extension).
class IResources {
public:
    virtual ~IResources() = default;
    // Null when there is none at that path or it is not of that type.
    virtual Ref<DataAsset> LoadAsset(std::string_view path, const TypeInfo& type) = 0;
    virtual Ref<SceneObject> LoadTemplate(std::string_view path) = 0;
};

// Assets and templates registered by code (tests, and the engine until content files serve them).
class MemoryResources final : public IResources {
public:
    void AddAsset(std::string path, Ref<DataAsset> asset) { assets_[std::move(path)] = asset; }
    void AddTemplate(std::string path, Ref<SceneObject> object) { templates_[std::move(path)] = object; }

    Ref<DataAsset> LoadAsset(std::string_view path, const TypeInfo& type) override;
    Ref<SceneObject> LoadTemplate(std::string_view path) override;

private:
    std::map<std::string, Ref<DataAsset>, std::less<>> assets_;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
};

// The game's view of its resources folder.
class Resources {
public:
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return LoadTemplate(path);
        } else {
            return Ref<T>(dynamic_cast<T*>(LoadAsset(path, T::StaticType()).Get()));
        }
    }
    static Ref<DataAsset> LoadAsset(std::string_view path, const TypeInfo& type);
    static Ref<SceneObject> LoadTemplate(std::string_view path);
};

}  // namespace engine
