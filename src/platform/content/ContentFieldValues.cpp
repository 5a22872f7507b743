// JSON values into declared fields, by the field's kind (content/README.md, "Field values").
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/content/ContentFile.h"
#include "platform/content/detail/ContentBuild.h"
#include "platform/core/Component.h"
#include "platform/math/AnimationCurve.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Takes a JSON number or one of three exact strings for the values JSON cannot write. When it
// returns false, `out` is untouched.
bool ReadFloat(const Json& v, float& out) {
    if (v.is_number()) {
        // Beyond a float's range is infinite, as the float arithmetic would make it (a plain cast is undefined).
        double d = v.get<double>();
        // A double such as 1e39 lies beyond this limit of about 3.4e38 and becomes infinity.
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

// What is wrong with one number of a vector, colour or key ("is a string"), for the message that names it.
std::string NotANumber(const Json& v) {
    // Asked first, so a number too large to hold is reported as such and not by its JSON type.
    std::string overflow = OutOfRangeNumber(v);
    return overflow.empty() ? "is " + DescribeJson(v) + ", not a number" : "is out of range (" + overflow + ")";
}

// [a, b, ...] with between `required` and names.size() numbers, or {"a": .., "b": ..} with at least the first
// `required` names. Missing trailing values keep what `out` holds. When one element is at fault, `bad` names it.
bool ReadFloats(const Json& v, std::initializer_list<const char*> names, size_t required, float* out,
                std::string& bad) {
    // Work happens on a copy that starts with the caller's values: trailing numbers left out keep
    // their defaults, and a failure half-way leaves `out` as it was.
    std::vector<float> values(out, out + names.size());
    if (v.is_array()) {
        // A wrong count leaves `bad` empty, which tells the caller that the value as a whole is
        // wrong and no single element.
        if (v.size() < required || v.size() > names.size()) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!ReadFloat(v[i], values[i])) {
                bad = "element " + std::to_string(i) + " (" + names.begin()[i] + ") " + NotANumber(v[i]);
                return false;
            }
        }
    } else if (v.is_object()) {
        size_t found = 0;
        for (auto& [key, value] : v.items()) {
            const std::string& name = key;
            auto it = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
            if (it == names.end()) {
                bad = "unknown component '" + name + "'";
                return false;
            }
            size_t index = static_cast<size_t>(it - names.begin());
            if (!ReadFloat(value, values[index])) {
                bad = "'" + name + "' " + NotANumber(value);
                return false;
            }
            // Only required names count. Keys in a JSON object are distinct, so reaching
            // `required` means that each of them was given: a colour with r, g and a finds 2 of 3
            // and is refused.
            if (index < required) ++found;
        }
        if (found < required) return false;
    } else {
        return false;
    }
    std::copy(values.begin(), values.end(), out);
    return true;
}

// Reads #RRGGBB or #RRGGBBAA in either letter case. Without the last pair alpha stays 1, and `out`
// is written only once all digits have been read.
bool ReadHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // `i` starts after the '#' and moves by two digits while `c` moves by one channel.
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char ch = s[j];
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return false;
            // The first digit ends up worth sixteen times the second: "80" gives 8 * 16 + 0 = 128,
            // and so a channel of about 0.502.
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// The names are matched with their exact case; another string, or a value that is not a string,
// returns false and keeps `out`.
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

// A key is an array or an object with the same four numbers, where tangents left out are 0. The
// reason for a failure is not passed on, as WriteCurve names the key by its index.
bool ReadKeyframe(const Json& v, Keyframe& out) {
    if (v.is_array()) {
        // An array gives both tangents or neither, so three elements are refused. The object form
        // can give just one of them.
        if (v.size() != 2 && v.size() != 4) return false;
        float values[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < v.size(); ++i)
            if (!ReadFloat(v[i], values[i])) return false;
        out = Keyframe(values[0], values[1], values[2], values[3]);
        return true;
    }
    float values[4] = {0, 0, 0, 0};
    std::string bad;
    if (!ReadFloats(v, {"time", "value", "inTangent", "outTangent"}, 2, values, bad)) return false;
    out = Keyframe(values[0], values[1], values[2], values[3]);
    return true;
}

}  // namespace

// Has the target list its fields into a collector, which pairs names with the places to write,
// then matches the JSON against that list. Bad fields are reported one by one and do not stop the
// others.
void ContentLoader::Build::WriteFields(const Json& fields, Object& target, const Where& where) {
    if (!fields.is_object()) {
        Error(where, "\"fields\" must be a JSON object, got " + DescribeJson(fields));
        return;
    }
    // A second write could move list elements that pending references point into.
    if (!writtenSet.insert(&target).second) {
        Error(where, "fields are given twice for this component");
        return;
    }
    // Recorded before the members are written, so a target is listed even if some of its fields
    // turn out wrong.
    written.push_back({Ref<Object>(&target), where});
    FieldCollector collector;
    target.VisitFields(collector);
    WriteMembers(fields, collector, where);
}

// Goes by the keys of the JSON, not by the declared fields, so a field the JSON leaves out is not
// written. It serves both the top level of an object and, through WriteValue, the records nested
// in it.
void ContentLoader::Build::WriteMembers(const Json& fields, const FieldCollector& collector, const Where& where) {
    for (auto& [key, value] : fields.items()) {
        Where at = where;
        // The path grows with the nesting: key "mode" inside "conditions[0]" is reported as
        // "conditions[0].mode".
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

void ContentLoader::Build::WrongType(const Where& where, const char* expected, const Json& value) const {
    Error(where, std::string("expected ") + expected + ", got " + DescribeJson(value));
}

void ContentLoader::Build::BadValue(const Where& where, const char* expected, const Json& value,
                                    const std::string& badElement) const {
    // An empty `badElement` means that no single element is at fault, so the message describes the
    // whole value instead.
    if (badElement.empty()) return WrongType(where, expected, value);
    Error(where, std::string("expected ") + expected + ": " + badElement);
}

// Writes one value by the kind of its field, calling itself for list elements and optionals and
// going through WriteMembers for records. A single value that does not fit is reported and its
// field left alone; in a list or record the parts that do fit are still written.
void ContentLoader::Build::WriteValue(FieldRef field, const Json& value, const Where& where) {
    // Checked ahead of the switch, so the cases below need not test the value itself for overflow.
    // Elements of vectors and colours are covered by NotANumber.
    if (std::string overflow = OutOfRangeNumber(value); !overflow.empty())
        return Error(where, "the number " + overflow + " is out of range");
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Bool: {
            if (!value.is_boolean()) return WrongType(where, "a boolean", value);
            bool b = value.get<bool>();
            // `assign` is shared by many kinds and gets just an address, so the local passed to it
            // must have exactly the type that the kind stands for.
            type.assign(field.ptr, &b);
            return;
        }
        case FieldKind::Integer:
            return WriteInteger(field, value, where);
        case FieldKind::Float: {
            // `f` decides whether the value is accepted and whether it is finite, not its final
            // digits: 0.1 goes on as the double 0.1, while 1e39 has already become infinity and is
            // written as that, even to a double field.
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
            std::string bad;
            if (!ReadFloats(value, {"x", "y"}, 2, a, bad)) return BadValue(where, "a Vector2", value, bad);
            Vector2 v(a[0], a[1]);
            type.assign(field.ptr, &v);
            return;
        }
        case FieldKind::Vector3: {
            float a[3] = {0, 0, 0};
            std::string bad;
            if (!ReadFloats(value, {"x", "y", "z"}, 3, a, bad)) return BadValue(where, "a Vector3", value, bad);
            Vector3 v(a[0], a[1], a[2]);
            type.assign(field.ptr, &v);
            return;
        }
        case FieldKind::Vector4: {
            float a[4] = {0, 0, 0, 0};
            std::string bad;
            if (!ReadFloats(value, {"x", "y", "z", "w"}, 4, a, bad)) return BadValue(where, "a Vector4", value, bad);
            Vector4 v(a[0], a[1], a[2], a[3]);
            type.assign(field.ptr, &v);
            return;
        }
        case FieldKind::Quaternion:
            return WriteQuaternion(field, value, where);
        case FieldKind::Color: {
            Color c(0, 0, 0, 1);
            // Three numbers are required and the fourth starts at 1, so a colour without alpha is
            // opaque.
            float a[4] = {0, 0, 0, 1};
            std::string bad;
            // A hex string fills `c` directly, the other forms fill `a`. A malformed string leaves
            // `bad` empty, so the error describes the value as a whole.
            bool ok = value.is_string() ? ReadHexColor(value.get_ref<const std::string&>(), c)
                                        : ReadFloats(value, {"r", "g", "b", "a"}, 3, a, bad);
            if (!ok) return BadValue(where, "a Color", value, bad);
            if (!value.is_string()) c = Color(a[0], a[1], a[2], a[3]);
            type.assign(field.ptr, &c);
            return;
        }
        case FieldKind::Curve:
            return WriteCurve(field, value, where);
        case FieldKind::Reference:
            // Null is written at once. Anything else is queued with the field's address and a
            // pointer to the JSON value, so both must stay where they are until the queue is
            // worked off.
            if (value.is_null())
                type.writeRef(field.ptr, nullptr);
            else
                references.push_back({field, &value, where});
            return;
        case FieldKind::List: {
            if (!value.is_array()) return WrongType(where, "a list", value);
            // Sized once, before the first element is written: growing the list later could move
            // elements whose addresses are already queued as references.
            type.resize(field.ptr, value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                Where at = where;
                at.field += "[" + std::to_string(i) + "]";
                WriteValue(FieldRef{type.at(field.ptr, i), type.element}, value[i], at);
            }
            return;
        }
        // An optional is handled as a list of no or one element. Null empties it; otherwise the
        // element is made first, so that there is a place to write to, and it keeps the path of
        // the optional itself.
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
            // The record lists its own members just as an object does, so members missing from the
            // JSON are not written.
            FieldCollector collector;
            type.visitRecord(field.ptr, collector);
            WriteMembers(value, collector, where);
            return;
        }
    }
}

// Brings the three JSON number forms to one int64_t, then checks it against the limits of the
// field's own type. Nothing is clamped: a number outside them is an error and the field is not
// written.
void ContentLoader::Build::WriteInteger(FieldRef field, const Json& value, const Where& where) {
    const FieldType& type = *field.type;
    int64_t n = 0;
    bool inInt64 = true;
    // Tested first because is_number_integer is also true for unsigned numbers, and reading one
    // above the int64_t maximum as signed would change its value.
    if (value.is_number_unsigned()) {
        inInt64 = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        n = inInt64 ? static_cast<int64_t>(value.get<uint64_t>()) : 0;
    } else if (value.is_number_integer()) {
        n = value.get<int64_t>();
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        // A float without a fraction passes as an integer: 3.0 is written as 3, while 3.5 is
        // refused.
        if (std::trunc(d) != d) return WrongType(where, "an integer", value);
        // The bound sits just inside the int64_t limit of about 9.223e18, because casting a double
        // beyond that limit is undefined.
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

// Takes an integer or a name. Integers are written without a look at the names, so an enum that
// declares none can still be set.
void ContentLoader::Build::WriteEnum(FieldRef field, const Json& value, const Where& where) {
    const FieldType& type = *field.type;
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        type.writeInt(field.ptr, value.get<int64_t>());
        return;
    }
    // An unsigned number too large for int64_t fails this test and, not being a string either,
    // ends in the type error below.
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
        // The names passed on the way are collected, so when no match is found the error can list
        // them all.
        names += (names.empty() ? "" : ", ") + std::string(e.name);
    }
    if (names.empty())
        Error(where, "this enum has no names: give its integer value, not '" + name + "'");
    else
        Error(where, "unknown enum name '" + name + "' (expected one of " + names + ")");
}

// Reads either an object with the single key "euler", holding three angles, or the four components
// in the order x, y, z, w. The components are used as given, without being normalized here.
void ContentLoader::Build::WriteQuaternion(FieldRef field, const Json& value, const Where& where) {
    Quaternion q = Quaternion::identity();
    if (value.is_object() && value.contains("euler")) {
        float euler[3] = {0, 0, 0};
        std::string bad;
        // A second key beside "euler" is refused. `bad` is then empty and the whole value is
        // reported; a faulty angle is named with "euler" in front.
        if (value.size() != 1 || !ReadFloats(value["euler"], {"x", "y", "z"}, 3, euler, bad))
            return BadValue(where, "a Quaternion", value, bad.empty() ? bad : "euler " + bad);
        q = Quaternion::Euler(euler[0], euler[1], euler[2]);
    } else {
        float xyzw[4] = {0, 0, 0, 1};
        std::string bad;
        if (!ReadFloats(value, {"x", "y", "z", "w"}, 4, xyzw, bad)) return BadValue(where, "a Quaternion", value, bad);
        q = Quaternion(xyzw[0], xyzw[1], xyzw[2], xyzw[3]);
    }
    field.type->assign(field.ptr, &q);
}

// Reads a bare list of keys, or an object with "keys" and optional wrap modes, both Clamp unless
// given. Everything is gathered in locals, so an error that returns early leaves the field's old
// curve in place.
void ContentLoader::Build::WriteCurve(FieldRef field, const Json& value, const Where& where) {
    const Json* keys = &value;
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    if (value.is_object()) {
        for (auto& [key, v] : value.items()) {
            bool ok = key == "keys"           ? true
                      : key == "preWrapMode"  ? ReadWrapMode(v, pre)
                      : key == "postWrapMode" ? ReadWrapMode(v, post)
                                              : false;
            // Reached by a bad wrap mode as well as by an unknown key, and the message tells the
            // two apart by the key's name.
            if (!ok) {
                Error(where, key == "preWrapMode" || key == "postWrapMode"
                                 ? "bad " + key + " (expected Clamp, Loop or PingPong)"
                                 : "unknown curve key '" + key + "'");
                return;
            }
        }
        auto it = value.find("keys");
        // An object with wrap modes alone is refused: "keys" is required, though its list may be
        // empty.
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
    // The curve may hold fewer keys than it was given: 5 given and 4 kept reports "1 dropped".
    // This error does not return, so the curve with the remaining keys is still assigned.
    if (curve.length() != static_cast<int>(frames.size()))
        Error(where,
              "keys need distinct, finite times: " + std::to_string(frames.size() - curve.keys().size()) + " dropped");
    field.type->assign(field.ptr, &curve);
}

}  // namespace engine
