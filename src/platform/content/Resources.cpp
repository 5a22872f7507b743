#include "platform/content/Resources.h"

#include "platform/core/Engine.h"

namespace engine {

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

}  // namespace engine
