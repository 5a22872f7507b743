// Object entries: names, layers, activity, nested template instances with their overrides, components, children.
#include <algorithm>

#include "platform/content/ContentFile.h"
#include "platform/content/detail/ContentBuild.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace engine {

using Json = nlohmann::json;
using detail::FindLoading;

namespace {

// Deep enough for any ragdoll; shallow enough that hostile files can't exhaust the stack.
constexpr int kMaxDepth = 128;

}  // namespace

// A child (or, without a parent, a scene root) from its entry.
SceneObject* ContentLoader::Build::MakeObject(const Json& entry, Transform* parent, const std::string& parentPath,
                                              int depth) {
    // Errors about the entry itself are placed at its parent, since its own path isn't known
    // before its name. Returning null drops this entry with everything below it, while ApplyEntry
    // goes on to the siblings.
    const std::string where = parentPath.empty() ? "(scene)" : parentPath;
    if (!entry.is_object()) {
        // An error's place is three strings: object path, component type, and field or key. Those
        // that don't apply stay empty.
        Error({where, "", ""}, "an object entry must be a JSON object, got " + DescribeJson(entry));
        return nullptr;
    }
    // Each level of children adds a MakeObject and an ApplyEntry call to the stack, so this bounds
    // the recursion: depth 128 is still made, 129 is refused.
    if (depth > kMaxDepth) {
        Error({where, "", ""}, "objects are nested more than " + std::to_string(kMaxDepth) + " deep");
        return nullptr;
    }
    std::string name;
    bool named = false;
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
            named = true;
        } else {
            Error({where, "", "name"}, "expected a string, got " + DescribeJson(*it));
        }
    }
    SceneObject* made = nullptr;
    bool isInstance = false;
    if (auto it = entry.find("template"); it != entry.end()) {
        // With a name, template errors are placed at the object itself: parent "Tank" and name
        // "Gun" give "Tank/Gun". A nameless entry falls back to its parent's path.
        std::string at = !named ? where : parentPath.empty() ? name : parentPath + "/" + name;
        // Null doesn't end the entry: a plain object is made below instead, so components and
        // children still load, but isInstance stays false and overrides aren't applied.
        made = InstantiateTemplate(*it, parent, at);
        isInstance = made != nullptr;
        if (made && !named) name = made->name();
    }
    if (!made) {
        // Counts one plain object; an instance has already added its whole size in
        // InstantiateTemplate, which never takes the count past the limit. The step to limit + 1
        // therefore happens here, and the error appears once: object 100001 reports it, 100002 is
        // dropped silently.
        if (++objectCount > kMaxObjectsPerLoad) {
            if (objectCount == kMaxObjectsPerLoad + 1)
                Error({where, "", ""}, "the file makes more than " + std::to_string(kMaxObjectsPerLoad) +
                                           " objects; the rest are left out");
            return nullptr;
        }
        if (!named) {
            Error({where, "", ""}, "an object entry needs a \"name\"");
            name = "New Object";
        }
        made = parent ? SceneObject::Create(name, parent).Get() : SceneObject::CreateTemplate(name).Get();
    }
    // For an instance this puts the entry's name over the one taken from the template.
    made->SetName(name);
    ApplyEntry(entry, *made, parentPath.empty() ? name : parentPath + "/" + name, isInstance, depth);
    return made;
}

SceneObject* ContentLoader::Build::InstantiateTemplate(const Json& value, Transform* parent, const std::string& where) {
    if (!value.is_string()) {
        Error({where, "", "template"}, "expected a resource path string, got " + DescribeJson(value));
        return nullptr;
    }
    std::string problem;
    // Normalized before the loading check and the load, so "Levels//X" and "Levels/X" give the
    // same key and a loop is found under either spelling.
    const std::string path = NormalizeResourcePath(value.get_ref<const std::string&>(), &problem);
    if (path.empty()) {
        Error({where, "", "template"}, "broken reference: " + problem);
        return nullptr;
    }
    // If A holds B and B holds A, A is still on the loading list when B's entry is read, and the
    // loop ends here. The check has to come before LoadTemplate, which would otherwise be asked
    // for a template that is only half loaded.
    if (FindLoading("template:" + path)) {
        Error({where, "", "template"}, "template '" + path + "' can't contain an instance of itself");
        return nullptr;
    }
    Ref<SceneObject> source = resources.LoadTemplate(path);
    if (!source) {
        Error({where, "", "template"}, "broken reference: no template '" + path + "'");
        return nullptr;
    }
    const size_t size = source->Hierarchy(true).size();
    // Checked before the copy, so a refused instance builds nothing and leaves the count alone.
    // With 99990 objects so far, a template of 10 still fits and one of 11 doesn't.
    if (objectCount + size > kMaxObjectsPerLoad) {
        Error({where, "", "template"}, "an instance of '" + path + "' (" + std::to_string(size) +
                                           " objects) would take " + LoadChain() + " past " +
                                           std::to_string(kMaxObjectsPerLoad) + " objects");
        return nullptr;
    }
    objectCount += size;
    Scene& scene = Engine::Instance().scene();
    SceneObject* copy = nullptr;
    if (parent) {
        copy = scene.Instantiate(*source, parent, false);
    } else {
        // A scene root: copy under a holder and lift it out, so it stays a template until the scene adopts it.
        Ref<SceneObject> holder = SceneObject::CreateTemplate("holder");
        copy = scene.Instantiate(*source, &holder->transform(), false);
        // The copy has to leave the holder before Destroy, while it would otherwise still be the
        // holder's child.
        copy->transform().SetParent(nullptr, false);
        Destroy(holder);
    }
    // MakeObject reads this name back when the entry gives none of its own.
    copy->SetName(source->name());
    return copy;
}

// The templates whose loads led here and this file: "'A' > 'B' > this file".
std::string ContentLoader::Build::LoadChain() const {
    std::string chain;
    // Loads of other kinds are skipped; 9 is the length of "template:".
    for (const detail::InProgress& p : detail::Loading())
        if (p.key.starts_with("template:")) chain += "'" + p.key.substr(9) + "' > ";
    return chain.empty() ? "this file" : "the chain of templates " + chain + "this file";
}

void ContentLoader::Build::ApplyEntry(const Json& entry, SceneObject& object, const std::string& path, bool isInstance,
                                      int depth) {
    // "name" and "template" were dealt with in MakeObject, and "$schema" is accepted without
    // effect. "overrides" is missing from the list because it is valid on an instance only. An
    // unknown key is reported, but the rest of the entry still applies.
    static const char* const kKeys[] = {"name", "template", "active", "layer", "components", "children", "$schema"};
    for (auto& [key, value] : entry.items()) {
        if (std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys)) continue;
        if (key == "overrides") {
            if (!isInstance) Error({path, "", ""}, "\"overrides\" needs a \"template\" to override");
            continue;
        }
        Error({path, "", ""}, "unknown key '" + key + "'");
    }
    ApplyActiveAndLayer(entry, object, path);
    // Overrides run before the entry's own components and children are added, so they reach only
    // what the template brought: a child "Gun" listed in this entry doesn't exist yet when an
    // override looks for "Gun".
    if (auto it = entry.find("overrides"); it != entry.end() && isInstance) ApplyOverrides(*it, object, path);
    if (auto it = entry.find("components"); it != entry.end()) AddComponents(*it, object, path);
    if (auto it = entry.find("children"); it != entry.end()) {
        if (!it->is_array()) {
            Error({path, "", "children"}, "expected an array, got " + DescribeJson(*it));
            return;
        }
        for (const Json& child : *it) MakeObject(child, &object.transform(), path, depth + 1);
    }
}

// Serves object entries and object overrides alike. An absent key changes nothing, so an instance
// keeps the layer and active state it was copied with.
void ContentLoader::Build::ApplyActiveAndLayer(const Json& entry, SceneObject& object, const std::string& path) {
    if (auto it = entry.find("layer"); it != entry.end()) {
        if (it->is_string()) {
            int layer = Layers::NameToLayer(it->get_ref<const std::string&>());
            if (layer < 0)
                Error({path, "", "layer"}, "unknown layer '" + it->get<std::string>() + "'");
            else
                object.SetLayer(layer);
        } else if (it->is_number_integer()) {
            // An unsigned value is compared as unsigned first, so one too big for int64_t is never
            // converted. It is replaced by kCount, which the range check refuses: 40 takes that
            // way, while -1 is stored signed and fails the test below zero. The message dumps the
            // value from the file, not the replacement.
            bool small = !it->is_number_unsigned() || it->get<uint64_t>() < static_cast<uint64_t>(Layers::kCount);
            int64_t layer = small ? it->get<int64_t>() : Layers::kCount;
            if (layer < 0 || layer >= Layers::kCount) {
                Error({path, "", "layer"}, "layer " + it->dump() + " is out of range (0..31)");
            } else {
                object.SetLayer(static_cast<int>(layer));
            }
        } else {
            Error({path, "", "layer"}, "expected a layer name or index, got " + DescribeJson(*it));
        }
    }
    if (auto it = entry.find("active"); it != entry.end()) {
        if (it->is_boolean())
            object.SetActive(it->get<bool>());
        else
            Error({path, "", "active"}, "expected a boolean, got " + DescribeJson(*it));
    }
}

void ContentLoader::Build::ApplyOverrides(const Json& overrides, SceneObject& instance, const std::string& path) {
    if (!overrides.is_object()) {
        Error({path, "", "overrides"}, "expected an object, got " + DescribeJson(overrides));
        return;
    }
    // A key is an object path, optionally followed by a colon and a component type.
    // "Body/Arm:Light" writes fields of the Light on Body/Arm, ":Light" does so on the instance
    // itself, and "Body/Arm" sets that object's active state or layer. A bad key is reported and
    // the others still apply.
    for (auto& [key, value] : overrides.items()) {
        // The last colon splits, so "A:B:Light" means the component Light on an object "A:B".
        size_t colon = key.rfind(':');
        std::string objectPart = colon == std::string::npos ? key : key.substr(0, colon);
        SceneObject* target = &instance;
        if (!objectPart.empty()) {
            Transform* found = instance.transform().Find(objectPart);
            target = found ? &found->sceneObject() : nullptr;
        }
        std::string targetPath = objectPart.empty() ? path : path + "/" + objectPart;
        if (!target) {
            Error({path, "", "overrides"}, "no object '" + objectPart + "' in the instance");
            continue;
        }
        if (colon == std::string::npos) {
            if (!value.is_object()) {
                Error({targetPath, "", ""}, "an object override must be a JSON object, got " + DescribeJson(value));
                continue;
            }
            for (auto& [k, v] : value.items()) {
                (void)v;
                // Only reports; "active" and "layer" beside an unknown key still take effect
                // below.
                if (k != "active" && k != "layer") Error({targetPath, "", ""}, "unknown key '" + k + "'");
            }
            ApplyActiveAndLayer(value, *target, targetPath);
            continue;
        }
        std::string componentName = key.substr(colon + 1);
        const TypeInfo* type = TypeRegistry::Find(componentName);
        // An unregistered type name and a component the object lacks end in the same error, as an
        // override never adds a component.
        Component* component = type ? target->GetComponent(*type) : nullptr;
        if (!component) {
            Error({targetPath, "", "overrides"}, "no component '" + componentName + "' to override");
            continue;
        }
        WriteFields(value, *component, {targetPath, componentName, ""});
    }
}

void ContentLoader::Build::AddComponents(const Json& list, SceneObject& object, const std::string& path) {
    if (!list.is_array()) {
        Error({path, "", "components"}, "expected an array, got " + DescribeJson(list));
        return;
    }
    // A bad entry is skipped and the rest go on. Each component gets its fields before the next
    // entry is handled, so those fields are written while later components don't exist yet.
    for (const Json& entry : list) {
        if (!entry.is_object()) {
            Error({path, "", "components"}, "a component entry must be a JSON object, got " + DescribeJson(entry));
            continue;
        }
        auto typeIt = entry.find("type");
        if (typeIt == entry.end() || !typeIt->is_string()) {
            Error({path, "", "components"}, "a component entry needs a \"type\" name");
            continue;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        for (auto& [key, value] : entry.items()) {
            (void)value;
            if (key != "type" && key != "fields") Error({path, typeName, ""}, "unknown key '" + key + "'");
        }
        // The tests depend on their order: IsA keeps registered types that aren't components away
        // from AddComponent, and Transform is caught before the creation steps, so its entry
        // writes to the existing one instead of adding a second.
        const TypeInfo* type = TypeRegistry::Find(typeName);
        Component* component = nullptr;
        if (!type) {
            Error({path, "", ""}, "unknown component type '" + typeName + "'");
        } else if (!type->IsA(Component::StaticType())) {
            Error({path, "", ""}, "'" + typeName + "' is not a component type");
        } else if (type == &Transform::StaticType()) {
            component = &object.transform();  // every object has one already
        } else if (!type->create) {
            Error({path, "", ""}, "component type '" + typeName + "' can't be created (it is abstract)");
        } else {
            component = object.AddComponent(*type);
        }
        // Null means an error was reported above or AddComponent returned nothing; the latter is
        // passed over without a message.
        if (!component) continue;
        // Without "fields" a new component stays as it was created, and a Transform keeps its
        // current values.
        if (auto fields = entry.find("fields"); fields != entry.end())
            WriteFields(*fields, *component, {path, typeName, ""});
    }
}

}  // namespace engine
