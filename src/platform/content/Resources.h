#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/ResourceRequest.h"
#include "platform/core/Component.h"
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

    // Completes at the start of the next frame, on the main thread. A SceneObject type asks for a template, a
    // component type for that component on a template's root.
    virtual std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo& type);

    // Drops a loaded asset or template from the cache and destroys it (at the end of the frame, like any destroy).
    virtual void Unload(Object& asset);
    // Drops and destroys every loaded asset and template that no declared field of a live object refers to.
    virtual void UnloadUnusedAssets() {}

protected:
    // Posted loads check it, so a load posted by a resources object that has since been replaced completes empty.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

// Assets and templates registered by code (tests, and the engine until content files serve them). They belong to
// whoever registered them, so nothing here is ever unloaded.
class MemoryResources final : public IResources {
public:
    void AddAsset(std::string path, Ref<DataAsset> asset) { assets_[std::move(path)] = asset; }
    void AddTemplate(std::string path, Ref<SceneObject> object) { templates_[std::move(path)] = object; }

    Ref<DataAsset> LoadAsset(std::string_view path, const TypeInfo& type) override;
    Ref<SceneObject> LoadTemplate(std::string_view path) override;
    void Unload(Object&) override {}

private:
    std::map<std::string, Ref<DataAsset>, std::less<>> assets_;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
};

// The game's view of its resources folder.
class Resources {
public:
    // A data asset, a template (SceneObject), or a component class: the component on that template's root.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            Ref<SceneObject> root = LoadTemplate(path);
            return root ? Ref<T>(root->GetComponent<T>()) : nullptr;
        } else {
            return Ref<T>(dynamic_cast<T*>(LoadAsset(path, T::StaticType()).Get()));
        }
    }
    static Ref<DataAsset> LoadAsset(std::string_view path, const TypeInfo& type);
    static Ref<SceneObject> LoadTemplate(std::string_view path);

    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, T::StaticType());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo& type);

    static void UnloadAsset(Object& asset);
    static void UnloadUnusedAssets();
};

}  // namespace engine
