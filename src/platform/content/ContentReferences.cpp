// References: paths inside the file, data assets and templates, bound once every object of the file exists.
#include "platform/content/ContentFile.h"
#include "platform/content/detail/ContentBuild.h"
#include "platform/core/Component.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace engine {

using Json = nlohmann::json;

namespace detail {

// One list shared by all nested loads, which is how an inner Build sees the resources that outer
// ones are still building. It has no lock, so loads must stay on one thread.
std::vector<InProgress>& Loading() {
    static std::vector<InProgress> loading;
    return loading;
}

// Null means that no load of this key is in progress; the caller then asks the resources for it.
Object* FindLoading(const std::string& key) {
    for (const InProgress& p : Loading())
        if (p.key == key) return p.object;
    return nullptr;
}

}  // namespace detail

using detail::FindLoading;

// References are bound before any object is notified, so AfterFieldsWritten sees them in place,
// including those to objects that come later in the file.
void ContentLoader::Build::Finish() {
    for (const PendingReference& r : references) Resolve(r);
    references.clear();
    for (const Written& w : written) {
        Object* object = w.target.Get();
        // The target can be gone by now, since binding references may have run other loads in
        // between.
        if (!object) continue;
        // Problems that the object reports from its hook arrive with a field name only; the scope
        // adds the file, object and component of this record.
        FieldErrors::Scope scope([&](std::string_view field, const std::string& problem) {
            Error({w.where.object, w.where.component, std::string(field)}, problem + "; it keeps its default");
        });
        NotifyFieldsWritten(*object);
    }
}

std::string ContentLoader::Build::Expected(const FieldType& type) {
    return type.refTypeName.empty() ? "object of the field's type" : std::string(type.refTypeName);
}

// Handles three shapes: a string is a path inside this file, {"asset": ...} names a data asset,
// and {"template": ...} names a template or, with "path", something inside it. A failure is logged
// and leaves the field unwritten.
void ContentLoader::Build::Resolve(const PendingReference& r) {
    const Json& v = *r.value;
    if (v.is_string()) {
        const std::string& path = v.get_ref<const std::string&>();
        if (!hasObjects) {
            Error(r.where, "a data asset has no objects to refer to by path ('" + path + "')");
            return;
        }
        BindPath(r, path, nullptr, "'" + path + "'");
        return;
    }
    if (!v.is_object()) {
        Error(r.where,
              "expected a reference (a path, {\"asset\": ...}, {\"template\": ...} or null), got " + DescribeJson(v));
        return;
    }
    auto asset = v.find("asset"), tmpl = v.find("template"), path = v.find("path");
    // Counting the known keys against the size rejects extra ones. {"template": "A", "path": "B"}
    // has 2 of 2 and passes; {"asset": "A", "path": "B"} also has 2 of 2 but fails because "path"
    // needs "template"; {} fails because exactly one of "asset" and "template" must be present.
    size_t known = (asset != v.end()) + (tmpl != v.end()) + (path != v.end());
    bool shapeOk = known == v.size() && (asset != v.end()) != (tmpl != v.end()) &&
                   (path == v.end() || tmpl != v.end()) && (asset == v.end() || asset->is_string()) &&
                   (tmpl == v.end() || tmpl->is_string()) && (path == v.end() || path->is_string());
    if (!shapeOk) {
        Error(r.where, "a reference object is {\"asset\": path} or {\"template\": path[, \"path\": inner path]}");
        return;
    }
    std::string problem;
    // The same normalization as in ResourceKey, so that the keys built below match those of loads
    // in progress.
    const std::string p =
        NormalizeResourcePath((asset != v.end() ? asset : tmpl)->get_ref<const std::string&>(), &problem);
    if (p.empty()) {
        Error(r.where, "broken reference: " + problem);
        return;
    }
    if (asset != v.end()) {
        // Loads in progress are asked first, because a resource enters the cache only after its
        // load returns.
        Object* target = FindLoading("asset:" + p);
        // Asks for the base type on purpose. With the field's own type a mismatch would come back
        // as null and be reported as a missing asset instead of a wrong type.
        if (!target) target = resources.LoadAsset(p, DataAsset::StaticType()).Get();
        if (!target)
            Error(r.where, "broken reference: no data asset '" + p + "'");
        else if (!r.field.type->writeRef(r.field.ptr, target))
            Error(r.where, "wrong reference type: expected " + Expected(*r.field.type) + ", got " +
                               std::string(target->TypeName()) + " data asset '" + p + "'");
        return;
    }
    // The cast holds because "template:" keys are registered with the root SceneObject only; the
    // prefix also keeps an asset and a template of the same path apart.
    auto* root = static_cast<SceneObject*>(FindLoading("template:" + p));
    if (!root) root = resources.LoadTemplate(p).Get();
    if (!root) {
        Error(r.where, "broken reference: no template '" + p + "'");
        return;
    }
    // Without "path" the inner path is empty, which FindBelow takes as the template's root.
    std::string inner = path != v.end() ? path->get<std::string>() : "";
    BindPath(r, inner, root, path != v.end() ? "'" + inner + "' in template '" + p + "'" : "template '" + p + "'");
}

// A path inside `root` (or, without one, inside this file): "Body/Head" or "Body/Head:Rigidbody".
void ContentLoader::Build::BindPath(const PendingReference& r, const std::string& path, SceneObject* root,
                                    const std::string& text) {
    // Names can't hold one, and the log line would be cut at it.
    if (path.find('\0') != std::string::npos) {
        Error(r.where, "broken reference: an object path can't hold a NUL byte");
        return;
    }
    // Splits at the last colon: "Body/Head:Rigidbody" gives the object "Body/Head" and the
    // component "Rigidbody". In a template ":Rigidbody" leaves an empty object path, so it means a
    // component of the root itself.
    size_t colon = path.rfind(':');
    std::string objectPart = colon == std::string::npos ? path : path.substr(0, colon);
    SceneObject* object = root ? FindBelow(*root, objectPart) : FindInFile(objectPart);
    if (!object) {
        Error(r.where, "broken reference " + text + ": no object at that path");
        return;
    }
    const FieldType& type = *r.field.type;
    // A named component is binding: if it is missing or of the wrong type, no other component is
    // tried.
    if (colon != std::string::npos) {
        std::string componentName = path.substr(colon + 1);
        const TypeInfo* info = TypeRegistry::Find(componentName);
        Component* component = info ? object->GetComponent(*info) : nullptr;
        if (!info)
            Error(r.where, "broken reference " + text + ": unknown component type '" + componentName + "'");
        else if (!component)
            Error(r.where, "broken reference " + text + ": '" + object->name() + "' has no " + componentName);
        else if (!type.writeRef(r.field.ptr, component))
            Error(r.where, "wrong reference type: expected " + Expected(type) + ", got " + componentName + " " + text);
        return;
    }
    // A path to an object fills a component field with the object's first component of that type.
    if (type.writeRef(r.field.ptr, object)) return;
    // writeRef doubles as the type test: it returns false for a component that the field can't
    // hold, and the first one accepted ends the search.
    for (Component* component : object->components())
        if (type.writeRef(r.field.ptr, component)) return;
    Error(r.where, "wrong reference type: expected " + Expected(type) + ", got SceneObject " + text + " (it has no " +
                       Expected(type) + ")");
}

SceneObject* ContentLoader::Build::FindBelow(SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* found = root.transform().Find(path);
    return found ? &found->sceneObject() : nullptr;
}

// In a template the path starts below the root, so "Body/Head" is the root's child Body and its
// child Head. In a scene the first part names a root: "Body/Head" is the child Head of the root
// Body. The first root with a matching name decides the result, even if a later one has the same
// name and does contain the rest of the path.
SceneObject* ContentLoader::Build::FindInFile(const std::string& path) const {
    if (!sceneMode) return roots.empty() ? nullptr : FindBelow(*roots.front(), path);
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (SceneObject* root : roots)
        if (root->name() == first) return slash == std::string::npos ? root : FindBelow(*root, path.substr(slash + 1));
    return nullptr;
}

}  // namespace engine
