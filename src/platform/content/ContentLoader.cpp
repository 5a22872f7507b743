#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Deep enough for any ragdoll; shallow enough that hostile files can't exhaust the stack.
constexpr int kMaxDepth = 128;
// Files that load files that load files...: a chain this long is a mistake, not content.
constexpr size_t kMaxLoadChain = 64;

// Resources being loaded right now (a reference can start another load): a reference back to one of them gets the
// object under construction, and an instance of a template inside itself is refused.
struct InProgress {
    std::string key;
    Object* object;
};

std::vector<InProgress>& Loading() {
    static std::vector<InProgress> loading;
    return loading;
}

class LoadingScope {
public:
    LoadingScope(std::string key, Object* object) { Loading().push_back({std::move(key), object}); }
    ~LoadingScope() { Loading().pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

Object* FindLoading(const std::string& key) {
    for (const InProgress& p : Loading())
        if (p.key == key) return p.object;
    return nullptr;
}

std::string Describe(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

std::string LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool ReadFloat(const Json& v, float& out) {
    if (v.is_number()) {
        // Beyond a float's range is infinite, as the float arithmetic would make it (a plain cast is undefined).
        double d = v.get<double>();
        constexpr double kMax = std::numeric_limits<float>::max();
        out = d > kMax    ? std::numeric_limits<float>::infinity()
              : d < -kMax ? -std::numeric_limits<float>::infinity()
                          : static_cast<float>(d);
        return true;
    }
    // JSON has no literal for these; curves use infinite tangents for steps.
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else if (s == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else
            return false;
        return true;
    }
    return false;
}

// [a, b, ...] with between `required` and names.size() numbers, or {"a": .., "b": ..} with at least the first
// `required` names. Missing trailing values keep what `out` holds.
bool ReadFloats(const Json& v, std::initializer_list<const char*> names, size_t required, float* out) {
    std::vector<float> values(out, out + names.size());
    if (v.is_array()) {
        if (v.size() < required || v.size() > names.size()) return false;
        for (size_t i = 0; i < v.size(); ++i)
            if (!ReadFloat(v[i], values[i])) return false;
    } else if (v.is_object()) {
        size_t found = 0;
        for (auto& [key, value] : v.items()) {
            const std::string& name = key;
            auto it = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
            if (it == names.end()) return false;
            size_t index = static_cast<size_t>(it - names.begin());
            if (!ReadFloat(value, values[index])) return false;
            if (index < required) ++found;
        }
        if (found < required) return false;
    } else {
        return false;
    }
    std::copy(values.begin(), values.end(), out);
    return true;
}

bool ReadHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char ch = s[j];
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ReadWrapMode(const Json& v, WrapMode& out) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s == "Clamp")
        out = WrapMode::Clamp;
    else if (s == "Loop")
        out = WrapMode::Loop;
    else if (s == "PingPong")
        out = WrapMode::PingPong;
    else
        return false;
    return true;
}

bool ReadKeyframe(const Json& v, Keyframe& out) {
    if (v.is_array()) {
        if (v.size() != 2 && v.size() != 4) return false;
        float values[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < v.size(); ++i)
            if (!ReadFloat(v[i], values[i])) return false;
        out = Keyframe(values[0], values[1], values[2], values[3]);
        return true;
    }
    float values[4] = {0, 0, 0, 0};
    if (!ReadFloats(v, {"time", "value", "inTangent", "outTangent"}, 2, values)) return false;
    out = Keyframe(values[0], values[1], values[2], values[3]);
    return true;
}

}  // namespace

struct ContentLoader::Build {
    struct Where {
        std::string object;
        std::string component;
        std::string field;
    };
    struct PendingReference {
        FieldRef field;
        Json value;
        Where where;
    };

    Build(IResources& r, std::string_view f) : resources(r), file(f) {}

    IResources& resources;
    std::string file;
    // Where paths in the file start: the template's root, or the scene's roots (a path's first name picks one).
    std::vector<SceneObject*> roots;
    bool sceneMode = false;
    bool hasObjects = true;

    // References wait until the whole hierarchy exists, so a path may name an object defined further down.
    std::vector<PendingReference> references;
    std::vector<Ref<Component>> written;
    std::unordered_set<const Object*> writtenSet;

    void FileError(const std::string& problem) const { Debug::LogError(file + ": " + problem); }

    void Error(const Where& w, const std::string& problem) const {
        std::string message = file + ": object '" + w.object + "'";
        if (!w.component.empty()) message += ", component '" + w.component + "'";
        if (!w.field.empty()) message += ", field '" + w.field + "'";
        Debug::LogError(message + ": " + problem);
    }

    bool Parse(std::string_view text, Json& out) const {
        try {
            out = Json::parse(text.begin(), text.end(), nullptr, true, true);
            return true;
        } catch (const Json::exception& e) {
            std::string what = e.what();
            // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
            size_t tag = what.find("] ");
            if (what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos) what = what.substr(tag + 2);
            FileError("bad JSON: " + what);
            return false;
        }
    }

    // A content file holds one JSON object; `kind` names the file in the error ("a scene").
    bool ParseObject(std::string_view text, std::string_view kind, Json& out) const {
        if (!Parse(text, out)) return false;
        if (out.is_object()) return true;
        FileError(std::string(kind) + " file must hold a JSON object, got " + Describe(out));
        return false;
    }

    // Logs and refuses a load that would go past kMaxLoadChain.
    bool LoadChainTooLong() const {
        if (Loading().size() < kMaxLoadChain) return false;
        FileError("resources refer to each other more than " + std::to_string(kMaxLoadChain) + " deep");
        return true;
    }

    // ---- Objects ---------------------------------------------------------------------------------------------

    // A child (or, without a parent, a scene root) from its entry.
    SceneObject* MakeObject(const Json& entry, Transform* parent, const std::string& parentPath, int depth) {
        const std::string where = parentPath.empty() ? "(scene)" : parentPath;
        if (!entry.is_object()) {
            Error({where, "", ""}, "an object entry must be a JSON object, got " + Describe(entry));
            return nullptr;
        }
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
                Error({where, "", "name"}, "expected a string, got " + Describe(*it));
            }
        }
        SceneObject* made = nullptr;
        bool isInstance = false;
        if (auto it = entry.find("template"); it != entry.end()) {
            std::string at = !named ? where : parentPath.empty() ? name : parentPath + "/" + name;
            made = InstantiateTemplate(*it, parent, at);
            isInstance = made != nullptr;
            if (made && !named) name = made->name();
        }
        if (!made) {
            if (!named) {
                Error({where, "", ""}, "an object entry needs a \"name\"");
                name = "New Object";
            }
            made = parent ? SceneObject::Create(name, parent).Get() : SceneObject::CreateTemplate(name).Get();
        }
        made->SetName(name);
        ApplyEntry(entry, *made, parentPath.empty() ? name : parentPath + "/" + name, isInstance, depth);
        return made;
    }

    SceneObject* InstantiateTemplate(const Json& value, Transform* parent, const std::string& where) {
        if (!value.is_string()) {
            Error({where, "", "template"}, "expected a resource path string, got " + Describe(value));
            return nullptr;
        }
        const std::string& path = value.get_ref<const std::string&>();
        if (FindLoading("template:" + path)) {
            Error({where, "", "template"}, "template '" + path + "' can't contain an instance of itself");
            return nullptr;
        }
        Ref<SceneObject> source = resources.LoadTemplate(path);
        if (!source) {
            Error({where, "", "template"}, "broken reference: no template '" + path + "'");
            return nullptr;
        }
        Scene& scene = Engine::Instance().scene();
        SceneObject* copy = nullptr;
        if (parent) {
            copy = scene.Instantiate(*source, parent, false);
        } else {
            // A scene root: copy under a holder and lift it out, so it stays a template until the scene adopts it.
            Ref<SceneObject> holder = SceneObject::CreateTemplate("holder");
            copy = scene.Instantiate(*source, &holder->transform(), false);
            copy->transform().SetParent(nullptr, false);
            Destroy(holder);
        }
        copy->SetName(source->name());
        return copy;
    }

    void ApplyEntry(const Json& entry, SceneObject& object, const std::string& path, bool isInstance, int depth) {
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
        if (auto it = entry.find("overrides"); it != entry.end() && isInstance) ApplyOverrides(*it, object, path);
        if (auto it = entry.find("components"); it != entry.end()) AddComponents(*it, object, path);
        if (auto it = entry.find("children"); it != entry.end()) {
            if (!it->is_array()) {
                Error({path, "", "children"}, "expected an array, got " + Describe(*it));
                return;
            }
            for (const Json& child : *it) MakeObject(child, &object.transform(), path, depth + 1);
        }
    }

    void ApplyActiveAndLayer(const Json& entry, SceneObject& object, const std::string& path) {
        if (auto it = entry.find("layer"); it != entry.end()) {
            if (it->is_string()) {
                int layer = Layers::NameToLayer(it->get_ref<const std::string&>());
                if (layer < 0)
                    Error({path, "", "layer"}, "unknown layer '" + it->get<std::string>() + "'");
                else
                    object.SetLayer(layer);
            } else if (it->is_number_integer()) {
                bool small = !it->is_number_unsigned() || it->get<uint64_t>() < static_cast<uint64_t>(Layers::kCount);
                int64_t layer = small ? it->get<int64_t>() : Layers::kCount;
                if (layer < 0 || layer >= Layers::kCount) {
                    Error({path, "", "layer"}, "layer " + it->dump() + " is out of range (0..31)");
                } else {
                    object.SetLayer(static_cast<int>(layer));
                }
            } else {
                Error({path, "", "layer"}, "expected a layer name or index, got " + Describe(*it));
            }
        }
        if (auto it = entry.find("active"); it != entry.end()) {
            if (it->is_boolean())
                object.SetActive(it->get<bool>());
            else
                Error({path, "", "active"}, "expected a boolean, got " + Describe(*it));
        }
    }

    void ApplyOverrides(const Json& overrides, SceneObject& instance, const std::string& path) {
        if (!overrides.is_object()) {
            Error({path, "", "overrides"}, "expected an object, got " + Describe(overrides));
            return;
        }
        for (auto& [key, value] : overrides.items()) {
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
                    Error({targetPath, "", ""}, "an object override must be a JSON object, got " + Describe(value));
                    continue;
                }
                for (auto& [k, v] : value.items()) {
                    (void)v;
                    if (k != "active" && k != "layer") Error({targetPath, "", ""}, "unknown key '" + k + "'");
                }
                ApplyActiveAndLayer(value, *target, targetPath);
                continue;
            }
            std::string componentName = key.substr(colon + 1);
            const TypeInfo* type = TypeRegistry::Find(componentName);
            Component* component = type ? target->GetComponent(*type) : nullptr;
            if (!component) {
                Error({targetPath, "", "overrides"}, "no component '" + componentName + "' to override");
                continue;
            }
            WriteFields(value, *component, {targetPath, componentName, ""});
        }
    }

    void AddComponents(const Json& list, SceneObject& object, const std::string& path) {
        if (!list.is_array()) {
            Error({path, "", "components"}, "expected an array, got " + Describe(list));
            return;
        }
        for (const Json& entry : list) {
            if (!entry.is_object()) {
                Error({path, "", "components"}, "a component entry must be a JSON object, got " + Describe(entry));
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
            if (!component) continue;
            if (auto fields = entry.find("fields"); fields != entry.end())
                WriteFields(*fields, *component, {path, typeName, ""});
        }
    }

    // ---- Fields ----------------------------------------------------------------------------------------------

    void WriteFields(const Json& fields, Object& target, const Where& where) {
        if (!fields.is_object()) {
            Error(where, "\"fields\" must be a JSON object, got " + Describe(fields));
            return;
        }
        // A second write could move list elements that pending references point into.
        if (!writtenSet.insert(&target).second) {
            Error(where, "fields are given twice for this component");
            return;
        }
        if (auto* component = dynamic_cast<Component*>(&target)) written.emplace_back(component);
        FieldCollector collector;
        target.VisitFields(collector);
        WriteMembers(fields, collector, where);
    }

    void WriteMembers(const Json& fields, const FieldCollector& collector, const Where& where) {
        for (auto& [key, value] : fields.items()) {
            Where at = where;
            at.field = where.field.empty() ? key : where.field + "." + key;
            const std::string& name = key;
            auto it = std::find_if(collector.fields.begin(), collector.fields.end(),
                                   [&](const FieldCollector::Entry& e) { return name == e.name; });
            if (it == collector.fields.end()) {
                Error(at, "unknown field");
                continue;
            }
            WriteValue(it->field, value, at);
        }
    }

    void WrongType(const Where& where, const char* expected, const Json& value) const {
        Error(where, std::string("expected ") + expected + ", got " + Describe(value));
    }

    void WriteValue(FieldRef field, const Json& value, const Where& where) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Bool: {
                if (!value.is_boolean()) return WrongType(where, "a boolean", value);
                bool b = value.get<bool>();
                type.assign(field.ptr, &b);
                return;
            }
            case FieldKind::Integer:
                return WriteInteger(field, value, where);
            case FieldKind::Float: {
                float f = 0;
                if (!ReadFloat(value, f)) return WrongType(where, "a number", value);
                // A double field keeps a number's full precision.
                double d = value.is_number() && std::isfinite(f) ? value.get<double>() : static_cast<double>(f);
                type.writeFloat(field.ptr, d);
                return;
            }
            case FieldKind::String: {
                if (!value.is_string()) return WrongType(where, "a string", value);
                std::string s = value.get<std::string>();
                type.assign(field.ptr, &s);
                return;
            }
            case FieldKind::Enum:
                return WriteEnum(field, value, where);
            case FieldKind::Vector2: {
                float a[2] = {0, 0};
                if (!ReadFloats(value, {"x", "y"}, 2, a)) return WrongType(where, "a Vector2", value);
                Vector2 v(a[0], a[1]);
                type.assign(field.ptr, &v);
                return;
            }
            case FieldKind::Vector3: {
                float a[3] = {0, 0, 0};
                if (!ReadFloats(value, {"x", "y", "z"}, 3, a)) return WrongType(where, "a Vector3", value);
                Vector3 v(a[0], a[1], a[2]);
                type.assign(field.ptr, &v);
                return;
            }
            case FieldKind::Vector4: {
                float a[4] = {0, 0, 0, 0};
                if (!ReadFloats(value, {"x", "y", "z", "w"}, 4, a)) return WrongType(where, "a Vector4", value);
                Vector4 v(a[0], a[1], a[2], a[3]);
                type.assign(field.ptr, &v);
                return;
            }
            case FieldKind::Quaternion:
                return WriteQuaternion(field, value, where);
            case FieldKind::Color: {
                Color c(0, 0, 0, 1);
                float a[4] = {0, 0, 0, 1};
                bool ok = value.is_string() ? ReadHexColor(value.get_ref<const std::string&>(), c)
                                            : ReadFloats(value, {"r", "g", "b", "a"}, 3, a);
                if (!ok) return WrongType(where, "a Color", value);
                if (!value.is_string()) c = Color(a[0], a[1], a[2], a[3]);
                type.assign(field.ptr, &c);
                return;
            }
            case FieldKind::Curve:
                return WriteCurve(field, value, where);
            case FieldKind::Reference:
                if (value.is_null())
                    type.writeRef(field.ptr, nullptr);
                else
                    references.push_back({field, value, where});
                return;
            case FieldKind::List: {
                if (!value.is_array()) return WrongType(where, "a list", value);
                type.resize(field.ptr, value.size());
                for (size_t i = 0; i < value.size(); ++i) {
                    Where at = where;
                    at.field += "[" + std::to_string(i) + "]";
                    WriteValue(FieldRef{type.at(field.ptr, i), type.element}, value[i], at);
                }
                return;
            }
            case FieldKind::Optional:
                if (value.is_null()) {
                    type.resize(field.ptr, 0);
                } else {
                    type.resize(field.ptr, 1);
                    WriteValue(FieldRef{type.at(field.ptr, 0), type.element}, value, where);
                }
                return;
            case FieldKind::Record: {
                if (!value.is_object()) return WrongType(where, "an object", value);
                FieldCollector collector;
                type.visitRecord(field.ptr, collector);
                WriteMembers(value, collector, where);
                return;
            }
        }
    }

    void WriteInteger(FieldRef field, const Json& value, const Where& where) {
        const FieldType& type = *field.type;
        int64_t n = 0;
        bool inInt64 = true;
        if (value.is_number_unsigned()) {
            inInt64 = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
            n = inInt64 ? static_cast<int64_t>(value.get<uint64_t>()) : 0;
        } else if (value.is_number_integer()) {
            n = value.get<int64_t>();
        } else if (value.is_number_float()) {
            double d = value.get<double>();
            if (std::trunc(d) != d) return WrongType(where, "an integer", value);
            inInt64 = d >= -9.2e18 && d <= 9.2e18;
            n = inInt64 ? static_cast<int64_t>(d) : 0;
        } else {
            return WrongType(where, "an integer", value);
        }
        if (!inInt64 || n < type.minInt || n > type.maxInt) {
            Error(where, value.dump() + " is out of range (" + std::to_string(type.minInt) + ".." +
                             std::to_string(type.maxInt) + ")");
            return;
        }
        type.writeInt(field.ptr, n);
    }

    void WriteEnum(FieldRef field, const Json& value, const Where& where) {
        const FieldType& type = *field.type;
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            type.writeInt(field.ptr, value.get<int64_t>());
            return;
        }
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            type.writeInt(field.ptr, static_cast<int64_t>(value.get<uint64_t>()));
            return;
        }
        if (!value.is_string()) return WrongType(where, "an enum name or integer value", value);
        const std::string& name = value.get_ref<const std::string&>();
        std::string names;
        for (const EnumValue& e : type.enumValues) {
            if (e.name == name) {
                type.writeInt(field.ptr, e.value);
                return;
            }
            names += (names.empty() ? "" : ", ") + std::string(e.name);
        }
        if (names.empty())
            Error(where, "this enum has no names: give its integer value, not '" + name + "'");
        else
            Error(where, "unknown enum name '" + name + "' (expected one of " + names + ")");
    }

    void WriteQuaternion(FieldRef field, const Json& value, const Where& where) {
        Quaternion q = Quaternion::identity();
        if (value.is_object() && value.contains("euler")) {
            float euler[3] = {0, 0, 0};
            if (value.size() != 1 || !ReadFloats(value["euler"], {"x", "y", "z"}, 3, euler))
                return WrongType(where, "a Quaternion", value);
            q = Quaternion::Euler(euler[0], euler[1], euler[2]);
        } else {
            float xyzw[4] = {0, 0, 0, 1};
            if (!ReadFloats(value, {"x", "y", "z", "w"}, 4, xyzw)) return WrongType(where, "a Quaternion", value);
            q = Quaternion(xyzw[0], xyzw[1], xyzw[2], xyzw[3]);
        }
        field.type->assign(field.ptr, &q);
    }

    void WriteCurve(FieldRef field, const Json& value, const Where& where) {
        const Json* keys = &value;
        WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
        if (value.is_object()) {
            for (auto& [key, v] : value.items()) {
                bool ok = key == "keys"           ? true
                          : key == "preWrapMode"  ? ReadWrapMode(v, pre)
                          : key == "postWrapMode" ? ReadWrapMode(v, post)
                                                  : false;
                if (!ok) {
                    Error(where, key == "preWrapMode" || key == "postWrapMode"
                                     ? "bad " + key + " (expected Clamp, Loop or PingPong)"
                                     : "unknown curve key '" + key + "'");
                    return;
                }
            }
            auto it = value.find("keys");
            if (it == value.end()) return WrongType(where, "a curve with \"keys\"", value);
            keys = &*it;
        }
        if (!keys->is_array()) return WrongType(where, "a curve", value);
        std::vector<Keyframe> frames(keys->size());
        for (size_t i = 0; i < keys->size(); ++i) {
            if (!ReadKeyframe((*keys)[i], frames[i])) {
                Error(where, "key " + std::to_string(i) +
                                 " must be [time, value], [time, value, inTangent, outTangent] or an object of those");
                return;
            }
        }
        AnimationCurve curve(frames);
        curve.SetPreWrapMode(pre);
        curve.SetPostWrapMode(post);
        if (curve.length() != static_cast<int>(frames.size()))
            Error(where, "keys need distinct, finite times: " + std::to_string(frames.size() - curve.keys().size()) +
                             " dropped");
        field.type->assign(field.ptr, &curve);
    }

    // ---- References ------------------------------------------------------------------------------------------

    void Finish() {
        for (const PendingReference& r : references) Resolve(r);
        references.clear();
        for (const Ref<Component>& c : written)
            if (Component* component = c.Get()) NotifyFieldsWritten(*component);
    }

    static std::string Expected(const FieldType& type) {
        return type.refTypeName.empty() ? "object of the field's type" : std::string(type.refTypeName);
    }

    void Resolve(const PendingReference& r) {
        const Json& v = r.value;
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
                  "expected a reference (a path, {\"asset\": ...}, {\"template\": ...} or null), got " + Describe(v));
            return;
        }
        auto asset = v.find("asset"), tmpl = v.find("template"), path = v.find("path");
        size_t known = (asset != v.end()) + (tmpl != v.end()) + (path != v.end());
        bool shapeOk = known == v.size() && (asset != v.end()) != (tmpl != v.end()) &&
                       (path == v.end() || tmpl != v.end()) && (asset == v.end() || asset->is_string()) &&
                       (tmpl == v.end() || tmpl->is_string()) && (path == v.end() || path->is_string());
        if (!shapeOk) {
            Error(r.where, "a reference object is {\"asset\": path} or {\"template\": path[, \"path\": inner path]}");
            return;
        }
        if (asset != v.end()) {
            const std::string& p = asset->get_ref<const std::string&>();
            Object* target = FindLoading("asset:" + p);
            if (!target) target = resources.LoadAsset(p, DataAsset::StaticType()).Get();
            if (!target)
                Error(r.where, "broken reference: no data asset '" + p + "'");
            else if (!r.field.type->writeRef(r.field.ptr, target))
                Error(r.where, "wrong reference type: expected " + Expected(*r.field.type) + ", got " +
                                   std::string(target->TypeName()) + " data asset '" + p + "'");
            return;
        }
        const std::string& p = tmpl->get_ref<const std::string&>();
        auto* root = static_cast<SceneObject*>(FindLoading("template:" + p));
        if (!root) root = resources.LoadTemplate(p).Get();
        if (!root) {
            Error(r.where, "broken reference: no template '" + p + "'");
            return;
        }
        std::string inner = path != v.end() ? path->get<std::string>() : "";
        BindPath(r, inner, root, path != v.end() ? "'" + inner + "' in template '" + p + "'" : "template '" + p + "'");
    }

    // A path inside `root` (or, without one, inside this file): "Body/Head" or "Body/Head:Rigidbody".
    void BindPath(const PendingReference& r, const std::string& path, SceneObject* root, const std::string& text) {
        size_t colon = path.rfind(':');
        std::string objectPart = colon == std::string::npos ? path : path.substr(0, colon);
        SceneObject* object = root ? FindBelow(*root, objectPart) : FindInFile(objectPart);
        if (!object) {
            Error(r.where, "broken reference " + text + ": no object at that path");
            return;
        }
        const FieldType& type = *r.field.type;
        if (colon != std::string::npos) {
            std::string componentName = path.substr(colon + 1);
            const TypeInfo* info = TypeRegistry::Find(componentName);
            Component* component = info ? object->GetComponent(*info) : nullptr;
            if (!info)
                Error(r.where, "broken reference " + text + ": unknown component type '" + componentName + "'");
            else if (!component)
                Error(r.where, "broken reference " + text + ": '" + object->name() + "' has no " + componentName);
            else if (!type.writeRef(r.field.ptr, component))
                Error(r.where,
                      "wrong reference type: expected " + Expected(type) + ", got " + componentName + " " + text);
            return;
        }
        // A path to an object fills a component field with the object's first component of that type.
        if (type.writeRef(r.field.ptr, object)) return;
        for (Component* component : object->components())
            if (type.writeRef(r.field.ptr, component)) return;
        Error(r.where, "wrong reference type: expected " + Expected(type) + ", got SceneObject " + text +
                           " (it has no " + Expected(type) + ")");
    }

    static SceneObject* FindBelow(SceneObject& root, const std::string& path) {
        if (path.empty()) return &root;
        Transform* found = root.transform().Find(path);
        return found ? &found->sceneObject() : nullptr;
    }

    SceneObject* FindInFile(const std::string& path) const {
        if (!sceneMode) return roots.empty() ? nullptr : FindBelow(*roots.front(), path);
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (SceneObject* root : roots)
            if (root->name() == first)
                return slash == std::string::npos ? root : FindBelow(*root, path.substr(slash + 1));
        return nullptr;
    }
};

void ContentLoader::NotifyFieldsWritten(Component& component) {
    component.AfterFieldsWritten();
}

Ref<DataAsset> ContentLoader::LoadAsset(std::string_view text, std::string_view file, std::string_view path) {
    Build build(resources_, file);
    build.hasObjects = false;
    Json doc;
    if (build.LoadChainTooLong() || !build.ParseObject(text, "a data asset", doc)) return nullptr;
    const std::string name = LastSegment(path);
    for (auto& [key, value] : doc.items()) {
        (void)value;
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
    LoadingScope scope("asset:" + std::string(path), asset.Get());
    if (auto fields = doc.find("fields"); fields != doc.end()) build.WriteFields(*fields, *asset, {name, "", ""});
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
    LoadingScope scope("template:" + std::string(path), root.Get());
    build.roots = {root.Get()};
    build.ApplyEntry(doc, *root, name, false, 0);
    build.Finish();
    return root;
}

std::vector<Ref<SceneObject>> ContentLoader::LoadSceneRoots(std::string_view text, std::string_view file) {
    Build build(resources_, file);
    build.sceneMode = true;
    std::vector<Ref<SceneObject>> roots;
    Json doc;
    if (!build.ParseObject(text, "a scene", doc)) return roots;
    for (auto& [key, value] : doc.items()) {
        (void)value;
        if (key != "objects" && key != "$schema") build.FileError("unknown key '" + key + "'");
    }
    auto objects = doc.find("objects");
    if (objects == doc.end()) return roots;
    if (!objects->is_array()) {
        build.FileError("\"objects\" must be an array, got " + Describe(*objects));
        return roots;
    }
    for (const Json& entry : *objects) {
        if (SceneObject* root = build.MakeObject(entry, nullptr, "", 1)) {
            build.roots.push_back(root);
            roots.emplace_back(root);
        }
    }
    build.Finish();
    return roots;
}

}  // namespace engine
