#include "platform/content/FileResources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentLoader.h"
#include "platform/core/Debug.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Objects.h"

namespace engine {

namespace {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return !in.bad();
}

}  // namespace

FileResources::FileResources(std::filesystem::path contentDirectory) : contentDirectory_(std::move(contentDirectory)) {}

std::filesystem::path FileResources::FileFor(std::string_view path, std::string_view extension) const {
    std::filesystem::path relative{std::string(path)};
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) return {};
    for (const auto& part : relative)
        if (part == "..") return {};
    return resourcesDirectory() / std::filesystem::path(std::string(path) + std::string(extension));
}

Ref<Object> FileResources::Cached(const std::map<std::string, Entry, std::less<>>& cache, std::string_view path) const {
    auto it = cache.find(path);
    if (it == cache.end()) return nullptr;
    // One that is being destroyed is gone already as far as loads go.
    Object* object = it->second.object.Get();
    return object && !object->IsDestroyRequested() ? it->second.object : nullptr;
}

bool FileResources::IsLoaded(std::string_view path) const {
    return Cached(assets_, path) || Cached(templates_, path);
}

Ref<DataAsset> FileResources::LoadAsset(std::string_view path, const TypeInfo& type) {
    Ref<Object> cached = Cached(assets_, path);
    if (!cached) {
        std::filesystem::path file = FileFor(path, kAssetExtension);
        std::string text;
        if (file.empty() || !ReadFile(file, text)) return nullptr;
        ContentLoader loader(*this);
        Ref<DataAsset> asset = loader.LoadAsset(text, file.generic_string(), path);
        if (!asset) return nullptr;
        assets_[std::string(path)] = Entry{Ref<Object>(asset.Get()), false};
        cached = Ref<Object>(asset.Get());
    }
    auto* asset = static_cast<DataAsset*>(cached.Get());
    return asset->GetType().IsA(type) ? Ref<DataAsset>(asset) : nullptr;
}

Ref<SceneObject> FileResources::LoadTemplate(std::string_view path) {
    if (Ref<Object> cached = Cached(templates_, path)) return Ref<SceneObject>(static_cast<SceneObject*>(cached.Get()));
    std::filesystem::path file = FileFor(path, kTemplateExtension);
    std::string text;
    if (file.empty() || !ReadFile(file, text)) return nullptr;
    ContentLoader loader(*this);
    Ref<SceneObject> root = loader.LoadTemplate(text, file.generic_string(), path);
    if (root) templates_[std::string(path)] = Entry{Ref<Object>(root.Get()), true};
    return root;
}

void FileResources::Unload(Object& asset) {
    for (auto* cache : {&assets_, &templates_}) {
        for (auto it = cache->begin(); it != cache->end(); ++it) {
            if (it->second.object.Get() == &asset) {
                cache->erase(it);
                Destroy(asset);
                return;
            }
        }
    }
    Debug::LogError("Unload: '" + asset.name() + "' is not a loaded resource");
}

void FileResources::UnloadUnusedAssets() {
    // Which cached entry each object belongs to: the asset itself, or every object and component of a template.
    std::unordered_map<const Object*, Entry*> owners;
    for (auto* cache : {&assets_, &templates_}) {
        for (auto& [path, entry] : *cache) {
            Object* object = entry.object.Get();
            if (!object) continue;
            owners[object] = &entry;
            if (!entry.isTemplate) continue;
            for (SceneObject* o : static_cast<SceneObject*>(object)->Hierarchy(true)) {
                owners[o] = &entry;
                for (Component* c : o->components()) owners[c] = &entry;
            }
        }
    }

    std::unordered_set<const Entry*> used;
    std::vector<Entry*> toWalk;
    auto walk = [&](Object& object) {
        FieldCollector fields;
        object.VisitFields(fields);
        for (auto& field : fields.fields) {
            ForEachReference(field.field, [&](FieldRef ref) {
                Object* target = ref.type->readRef(ref.ptr);
                auto it = target ? owners.find(target) : owners.end();
                if (it != owners.end() && used.insert(it->second).second) toWalk.push_back(it->second);
            });
        }
    };
    ObjectRegistry::Instance().ForEach([&](Object& object) {
        if (object.IsDestroyRequested()) return;
        auto owner = owners.find(&object);
        if (owner == owners.end()) walk(object);
        else if (object.IsKeptLoaded() && used.insert(owner->second).second) toWalk.push_back(owner->second);
    });
    // What a used resource refers to is used too.
    while (!toWalk.empty()) {
        Entry* entry = toWalk.back();
        toWalk.pop_back();
        Object* object = entry->object.Get();
        if (!entry->isTemplate) {
            walk(*object);
            continue;
        }
        for (SceneObject* o : static_cast<SceneObject*>(object)->Hierarchy(true)) {
            walk(*o);
            for (Component* c : o->components()) walk(*c);
        }
    }

    for (auto* cache : {&assets_, &templates_}) {
        for (auto it = cache->begin(); it != cache->end();) {
            Object* object = it->second.object.Get();
            if (object && used.count(&it->second)) {
                ++it;
                continue;
            }
            if (object) Destroy(*object);
            it = cache->erase(it);
        }
    }
}

}  // namespace engine
