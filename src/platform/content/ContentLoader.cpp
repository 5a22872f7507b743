/*
 * Turns the JSON text of one asset, template or scene file into objects in two phases. A Build
 * holds the state of a single file: objects and fields come first, and Finish then binds the
 * references between them. Binding can load further resources, which re-enter this loader with a
 * Build of their own. For that reason the chain of nested loads is capped, and an asset or
 * template under construction is registered by key so that references leading back to it find it.
 */
#include "platform/content/ContentLoader.h"

#include "platform/content/ContentFile.h"
#include "platform/content/detail/ContentBuild.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/TypeInfo.h"

namespace engine {

using Json = nlohmann::json;
using detail::Loading;
using detail::LoadingScope;

namespace {

// Files that load files that load files...: a chain this long is a mistake, not content.
constexpr size_t kMaxLoadChain = 64;

// "Levels/X" gives "X"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// How references name the resource being loaded (a path that is no resource path stays as it is).
std::string ResourceKey(std::string_view path) {
    // An empty result means the path was rejected. Normalizing gives "Levels/./X" and "Levels/X"
    // the same key, which the lookup of loads in progress depends on.
    std::string normalized = NormalizeResourcePath(path);
    return normalized.empty() ? std::string(path) : normalized;
}

}  // namespace

void ContentLoader::Build::FileError(const std::string& problem) const {
    Debug::LogError(file + ": " + problem);
}

void ContentLoader::Build::Error(const Where& w, const std::string& problem) const {
    std::string message = file + ": object '" + w.object + "'";
    if (!w.component.empty()) message += ", component '" + w.component + "'";
    if (!w.field.empty()) message += ", field '" + w.field + "'";
    Debug::LogError(message + ": " + problem);
}

// True only when `out` holds a JSON object, so callers can use find() and items() on it without
// checking again. Both kinds of failure are logged here, and callers just return.
bool ContentLoader::Build::ParseObject(std::string_view text, std::string_view kind, Json& out) const {
    std::string problem;
    if (!ParseContentJson(text, out, problem)) {
        FileError(problem);
        return false;
    }
    if (out.is_object()) return true;
    FileError(std::string(kind) + " file must hold a JSON object, got " + DescribeJson(out));
    return false;
}

bool ContentLoader::Build::LoadChainTooLong() const {
    // With 63 loads in progress another may start; with 64 it is refused.
    if (Loading().size() < kMaxLoadChain) return false;
    FileError("resources refer to each other more than " + std::to_string(kMaxLoadChain) + " deep");
    return true;
}

void ContentLoader::NotifyFieldsWritten(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object))
        component->AfterFieldsWritten();
    else if (auto* asset = dynamic_cast<DataAsset*>(&object))
        asset->AfterFieldsWritten();
}

Ref<DataAsset> ContentLoader::LoadAsset(std::string_view text, std::string_view file, std::string_view path) {
    Build build(resources_, file);
    // Makes Resolve reject plain string references, since there is no hierarchy in which to look
    // them up.
    build.hasObjects = false;
    Json doc;
    if (build.LoadChainTooLong() || !build.ParseObject(text, "a data asset", doc)) return nullptr;
    const std::string name = LastSegment(path);
    for (auto& [key, value] : doc.items()) {
        (void)value;
        // An unknown key is reported but does not stop the load, so a misspelt "fields" gives an
        // asset with default values.
        if (key != "type" && key != "fields" && key != "$schema")
            build.Error({name, "", ""}, "unknown key '" + key + "'");
    }
    auto typeIt = doc.find("type");
    if (typeIt == doc.end() || !typeIt->is_string()) {
        build.Error({name, "", ""}, "a data asset needs a \"type\" name");
        return nullptr;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
        build.Error({name, "", ""}, "unknown data asset type '" + typeName + "'");
        return nullptr;
    }
    // Checked before Create, which is only meant for types derived from DataAsset.
    if (!type->IsA(DataAsset::StaticType())) {
        build.Error({name, "", ""}, "'" + typeName + "' is not a data asset type");
        return nullptr;
    }
    Ref<DataAsset> asset = DataAsset::Create(*type);
    if (!asset) {
        build.Error({name, "", ""}, "data asset type '" + typeName + "' can't be created (it is abstract)");
        return nullptr;
    }
    asset->SetName(name);
    // Must come before Finish. If A refers to B and B back to A, loading B finds the unfinished A
    // under this key; without it A would be loaded again, and so on until the chain limit. B may
    // therefore hold a pointer to A before all of A's references are bound.
    LoadingScope scope("asset:" + ResourceKey(path), asset.Get());
    if (auto fields = doc.find("fields"); fields != doc.end()) build.WriteFields(*fields, *asset, {name, "", ""});
    // Pending references are read through pointers to JSON values, so this has to run while `doc`
    // is in scope.
    build.Finish();
    return asset;
}

Ref<SceneObject> ContentLoader::LoadTemplate(std::string_view text, std::string_view file, std::string_view path) {
    Build build(resources_, file);
    Json doc;
    if (build.LoadChainTooLong() || !build.ParseObject(text, "a template", doc)) return nullptr;
    const std::string name = LastSegment(path);
    if (doc.contains("name")) build.Error({name, "", "name"}, "a template's root takes its name from the file");
    if (doc.contains("template"))
        build.Error({name, "", "template"}, "a template's root can't be an instance of another template");
    Ref<SceneObject> root = SceneObject::CreateTemplate(name);
    LoadingScope scope("template:" + ResourceKey(path), root.Get());
    // FindInFile starts from this single root when the file is a template, so it must be set
    // before Finish.
    build.roots = {root.Get()};
    build.objectCount = 1;
    build.ApplyEntry(doc, *root, name, false, 0);
    build.Finish();
    return root;
}

std::vector<Ref<SceneObject>> ContentLoader::LoadSceneRoots(std::string_view text, std::string_view file) {
    Build build(resources_, file);
    // Object paths in a scene begin with the name of a root, because there can be several.
    build.sceneMode = true;
    std::vector<Ref<SceneObject>> roots;
    Json doc;
    if (!build.ParseObject(text, "a scene", doc)) return roots;
    for (auto& [key, value] : doc.items()) {
        (void)value;
        if (key != "objects" && key != "$schema") build.FileError("unknown key '" + key + "'");
    }
    auto objects = doc.find("objects");
    // A scene without "objects" is valid and empty, so nothing is logged.
    if (objects == doc.end()) return roots;
    if (!objects->is_array()) {
        build.FileError("\"objects\" must be an array, got " + DescribeJson(*objects));
        return roots;
    }
    for (const Json& entry : *objects) {
        // An entry that yields no object is left out and the following ones are still built.
        // Finish waits until after the loop so that an early root can refer to a later one.
        if (SceneObject* root = build.MakeObject(entry, nullptr, "", 1)) {
            build.roots.push_back(root);
            roots.emplace_back(root);
        }
    }
    build.Finish();
    return roots;
}

}  // namespace engine
