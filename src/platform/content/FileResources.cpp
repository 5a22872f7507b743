/*
 * Loads assets and templates from disk on first request and answers later requests from two maps
 * keyed by normalized path. A miss reads the file and hands the text to a ContentLoader, which
 * comes back here for whatever that file refers to. Unused entries are found by tracing declared
 * reference fields from the objects outside the cache, in the manner of a mark and sweep
 * collector.
 */
#include "platform/content/FileResources.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Debug.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Objects.h"

namespace engine {

namespace {

// No file at the path is no resource (null, as for any unknown path); one that can't be read whole is an error.
bool ReadResource(const std::filesystem::path& file, std::string& text) {
    // With an error_code, exists() reports a file system failure as false instead of throwing, so
    // that counts as no resource.
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) return false;
    std::string problem;
    if (ReadContentFile(file, text, problem)) return true;
    Debug::LogError(file.generic_string() + ": " + problem);
    return false;
}

}  // namespace

FileResources::FileResources(std::filesystem::path contentDirectory) : contentDirectory_(std::move(contentDirectory)) {}

std::filesystem::path FileResources::FileFor(const std::string& path, std::string_view extension) const {
    // The extension is added to the string, not set with replace_extension, so a dot in the name
    // survives: "X.v2" becomes "X.v2.asset".
    return resourcesDirectory() / std::filesystem::path(path + std::string(extension));
}

// Null for a path that was never loaded as well as for an object that is destroyed or about to be.
// Such a dead entry stays in the map until a new load overwrites it or UnloadUnusedAssets drops
// it.
Ref<Object> FileResources::Cached(const std::map<std::string, Entry, std::less<>>& cache, std::string_view path) const {
    auto it = cache.find(path);
    if (it == cache.end()) return nullptr;
    // One that is being destroyed is gone already as far as loads go.
    Object* object = it->second.object.Get();
    return object && !object->IsDestroyRequested() ? it->second.object : nullptr;
}

// Never triggers a load. A rejected path normalizes to an empty key, under which nothing is
// stored.
bool FileResources::IsLoaded(std::string_view requested) const {
    const std::string path = NormalizeResourcePath(requested);
    return Cached(assets_, path) || Cached(templates_, path);
}

Ref<DataAsset> FileResources::LoadAsset(std::string_view requested, const TypeInfo& type) {
    const std::string path = NormalizeResourcePath(requested);
    if (path.empty()) return nullptr;
    Ref<Object> cached = Cached(assets_, path);
    if (!cached) {
        std::filesystem::path file = FileFor(path, kAssetExtension);
        std::string text;
        if (!ReadResource(file, text)) return nullptr;
        ContentLoader loader(*this);
        Ref<DataAsset> asset = loader.LoadAsset(text, file.generic_string(), path);
        if (!asset) return nullptr;
        // Stored only after the loader returns, so a failed load leaves no entry and is tried
        // again on the next request. Assignment also replaces an entry whose object has died.
        assets_[path] = Entry{Ref<Object>(asset.Get()), false};
        cached = Ref<Object>(asset.Get());
    }
    auto* asset = static_cast<DataAsset*>(cached.Get());
    // The type is checked after caching: asking for the wrong type gives null, yet the asset stays
    // loaded for a later request with the right one.
    return asset->GetType().IsA(type) ? Ref<DataAsset>(asset) : nullptr;
}

Ref<SceneObject> FileResources::LoadTemplate(std::string_view requested) {
    const std::string path = NormalizeResourcePath(requested);
    if (path.empty()) return nullptr;
    if (Ref<Object> cached = Cached(templates_, path)) return Ref<SceneObject>(static_cast<SceneObject*>(cached.Get()));
    std::filesystem::path file = FileFor(path, kTemplateExtension);
    std::string text;
    if (!ReadResource(file, text)) return nullptr;
    ContentLoader loader(*this);
    Ref<SceneObject> root = loader.LoadTemplate(text, file.generic_string(), path);
    if (root) templates_[path] = Entry{Ref<Object>(root.Get()), true};
    return root;
}

// Matches by identity against the cached objects themselves, so a child or component of a template
// is not accepted, only its root.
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
    // The entry pointers taken here stay valid through the whole method: map nodes don't move, and
    // nothing is inserted or erased before the last loop.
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
    // Marks the entries that the object's fields refer to. insert() succeeds once per entry, so
    // each is queued at most once and reference cycles end.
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
    // Objects outside the cache are the starting points, along with resources flagged as kept
    // loaded. A cached object does not count on its own, so two assets that refer only to each
    // other are both unloaded.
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
        // A template is used as a whole: a reference to one of its components keeps the entire
        // hierarchy, so everything in it is walked.
        for (SceneObject* o : static_cast<SceneObject*>(object)->Hierarchy(true)) {
            walk(*o);
            for (Component* c : o->components()) walk(*c);
        }
    }

    for (auto* cache : {&assets_, &templates_}) {
        for (auto it = cache->begin(); it != cache->end();) {
            Object* object = it->second.object.Get();
            // Entries whose object has already gone are erased too, without a Destroy.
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
