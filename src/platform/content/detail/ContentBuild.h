#pragma once

// The content loader's work on one file, shared by its three parts: ContentHierarchy.cpp (object entries, nested
// instances, overrides, components), ContentFieldValues.cpp (JSON to field values) and ContentReferences.cpp
// (references, resolved once the whole hierarchy exists).

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentLoader.h"
#include "platform/core/Fields.h"

namespace engine {

class Transform;

namespace detail {

// Resources being loaded right now (a reference can start another load): a reference back to one of them gets the
// object under construction, and an instance of a template inside itself is refused.
struct InProgress {
    std::string key;
    Object* object;
};
std::vector<InProgress>& Loading();
Object* FindLoading(const std::string& key);

class LoadingScope {
public:
    LoadingScope(std::string key, Object* object) { Loading().push_back({std::move(key), object}); }
    ~LoadingScope() { Loading().pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

}  // namespace detail

struct ContentLoader::Build {
    using Json = nlohmann::json;

    struct Where {
        std::string object;
        std::string component;
        std::string field;
    };
    struct PendingReference {
        FieldRef field;
        // Into the file's document, which outlives Finish: a copy would recurse as deep as the value nests.
        const Json* value;
        Where where;
    };
    struct Written {
        Ref<Object> target;
        Where where;
    };

    Build(IResources& r, std::string_view f) : resources(r), file(f) {}

    IResources& resources;
    std::string file;
    // Where paths in the file start: the template's root, or the scene's roots (a path's first name picks one).
    std::vector<SceneObject*> roots;
    bool sceneMode = false;
    bool hasObjects = true;
    // Objects this file's load has made, nested instances included (bounded by kMaxObjectsPerLoad).
    size_t objectCount = 0;

    // References wait until the whole hierarchy exists, so a path may name an object defined further down.
    std::vector<PendingReference> references;
    std::vector<Written> written;
    std::unordered_set<const Object*> writtenSet;

    // ---- Errors and the file (ContentLoader.cpp) -------------------------------------------------------------
    void FileError(const std::string& problem) const;
    void Error(const Where& w, const std::string& problem) const;
    // A content file holds one JSON object; `kind` names the file in the error ("a scene").
    bool ParseObject(std::string_view text, std::string_view kind, Json& out) const;
    // Logs and refuses a load that would go past the longest chain of loads.
    bool LoadChainTooLong() const;

    // ---- Objects (ContentHierarchy.cpp) ----------------------------------------------------------------------
    SceneObject* MakeObject(const Json& entry, Transform* parent, const std::string& parentPath, int depth);
    SceneObject* InstantiateTemplate(const Json& value, Transform* parent, const std::string& where);
    std::string LoadChain() const;
    void ApplyEntry(const Json& entry, SceneObject& object, const std::string& path, bool isInstance, int depth);
    void ApplyActiveAndLayer(const Json& entry, SceneObject& object, const std::string& path);
    void ApplyOverrides(const Json& overrides, SceneObject& instance, const std::string& path);
    void AddComponents(const Json& list, SceneObject& object, const std::string& path);

    // ---- Fields (ContentFieldValues.cpp) ---------------------------------------------------------------------
    void WriteFields(const Json& fields, Object& target, const Where& where);
    void WriteMembers(const Json& fields, const FieldCollector& collector, const Where& where);
    void WrongType(const Where& where, const char* expected, const Json& value) const;
    // WrongType, or the element at fault when there is one ("expected a Vector3: element 1 (y) is a string, ...").
    void BadValue(const Where& where, const char* expected, const Json& value, const std::string& badElement) const;
    void WriteValue(FieldRef field, const Json& value, const Where& where);
    void WriteInteger(FieldRef field, const Json& value, const Where& where);
    void WriteEnum(FieldRef field, const Json& value, const Where& where);
    void WriteQuaternion(FieldRef field, const Json& value, const Where& where);
    void WriteCurve(FieldRef field, const Json& value, const Where& where);

    // ---- References (ContentReferences.cpp) ------------------------------------------------------------------
    // Resolves the references, then lets each written object check its fields (bad values are this file's errors).
    void Finish();
    static std::string Expected(const FieldType& type);
    void Resolve(const PendingReference& r);
    // A path inside `root` (or, without one, inside this file): "Body/Head" or "Body/Head:Rigidbody".
    void BindPath(const PendingReference& r, const std::string& path, SceneObject* root, const std::string& text);
    static SceneObject* FindBelow(SceneObject& root, const std::string& path);
    SceneObject* FindInFile(const std::string& path) const;
};

}  // namespace engine
