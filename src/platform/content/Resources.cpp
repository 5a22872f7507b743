/*
 * Gives game code static entry points that forward to the IResources held by the engine, and
 * supplies the shared asynchronous load along with an in-memory source. An asynchronous load is an
 * ordinary load posted to the engine and run later.
 */
#include "platform/content/Resources.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

std::shared_ptr<ResourceRequest> IResources::LoadAsync(std::string_view path, const TypeInfo& type) {
    auto request = std::make_shared<ResourceRequest>();
    // Expires together with this object, so the posted call can tell whether `this` may still be
    // used; if not, the request completes with null.
    std::weak_ptr<int> alive = lifetime_;
    // The path is copied because the caller's view may not last until the call runs. `type` is
    // captured by reference and has to outlive it, and the captured request stays alive even if
    // the caller drops it.
    Engine::Instance().Post([this, alive, request, key = std::string(path), &type] {
        if (alive.expired()) {
            request->Finish(nullptr);
            return;
        }
        if (type.IsA(SceneObject::StaticType())) {
            request->Finish(Ref<Object>(LoadTemplate(key).Get()));
        } else if (type.IsA(Component::StaticType())) {
            // A component is requested by the path of a template and looked up on its root.
            Ref<SceneObject> root = LoadTemplate(key);
            request->Finish(root ? Ref<Object>(root->GetComponent(type)) : nullptr);
        } else {
            request->Finish(Ref<Object>(LoadAsset(key, type).Get()));
        }
    });
    return request;
}

void IResources::Unload(Object& asset) {
    Debug::LogError("Unload: '" + asset.name() + "' is not a loaded resource");
}

// The path is looked up exactly as given, without normalization. An asset of another type gives
// null.
Ref<DataAsset> MemoryResources::LoadAsset(std::string_view path, const TypeInfo& type) {
    auto it = assets_.find(path);
    if (it == assets_.end()) return nullptr;
    DataAsset* asset = it->second.Get();
    return asset && asset->GetType().IsA(type) ? Ref<DataAsset>(asset) : nullptr;
}

Ref<SceneObject> MemoryResources::LoadTemplate(std::string_view path) {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : it->second;
}

Ref<DataAsset> Resources::LoadAsset(std::string_view path, const TypeInfo& type) {
    return Engine::Instance().resources().LoadAsset(path, type);
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    return Engine::Instance().resources().LoadTemplate(path);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const TypeInfo& type) {
    return Engine::Instance().resources().LoadAsync(path, type);
}

void Resources::UnloadAsset(Object& asset) {
    Engine::Instance().resources().Unload(asset);
}

void Resources::UnloadUnusedAssets() {
    Engine::Instance().resources().UnloadUnusedAssets();
}

}  // namespace engine
