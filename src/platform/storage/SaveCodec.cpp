/*
 * Converts values to JSON and back by switching on the kind in their FieldType and recursing into
 * lists, optionals and records. Records are walked by the two visitors, which call back into
 * WriteField and ReadField for each declared field. Writers report failure only through the
 * problem text, readers through their bool with the reason in problem. Each outer level puts its
 * place in front of the reason, giving for example: field "items": element 2: expected an integer,
 * found a string.
 */
#include "platform/storage/SaveCodec.h"

#include <cmath>
#include <limits>

namespace engine {

using Json = nlohmann::json;

namespace {

// JSON has no literal for these values and the library would dump them as null, which ReadNumber
// refuses; the strings make them round-trip.
Json WriteNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Integers are accepted as well, so 1 reads as 1.0, but of the strings only the three that
// WriteNumber produces: "1.5" is refused. The float range is not checked here; callers that narrow
// the result must do so.
bool ReadNumber(const Json& json, double& out, std::string& problem) {
    if (json.is_number()) {
        out = json.get<double>();
        return true;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN")
            out = std::numeric_limits<double>::quiet_NaN();
        else if (text == "Infinity")
            out = std::numeric_limits<double>::infinity();
        else if (text == "-Infinity")
            out = -std::numeric_limits<double>::infinity();
        else {
            problem = "expected a number, found the string \"" + text + "\"";
            return false;
        }
        return true;
    }
    problem = "expected a number, found " + SaveCodec::Describe(json);
    return false;
}

// The table does not say whether a Float field is a float or a double; a round trip of 0.1 tells, and it must be
// known because narrowing a double outside the float range is undefined.
bool IsSinglePrecision(const FieldType& type) {
    // The callbacks take an untyped pointer, so the buffer has the size and alignment of the
    // larger type. Through a float, 0.1 comes back as about 0.10000000149 and differs; through a
    // double it comes back unchanged.
    alignas(double) unsigned char probe[sizeof(double)];
    type.writeFloat(probe, 0.1);
    return type.readFloat(probe) != 0.1;
}

// Pairs a JSON key with the member it is stored in, so one loop serves all the math types below.
template <class V>
struct Part {
    const char* name;
    float V::*member;
};

// Each float widens to double without loss, so narrowing it again in ReadFloats gives back the
// same float.
template <class V, size_t N>
Json WriteFloats(const V& value, const Part<V> (&parts)[N]) {
    Json object = Json::object();
    for (const auto& part : parts) object[part.name] = WriteNumber(value.*part.member);
    return object;
}

// Every part must be present, unlike the fields of a record; keys not in the table are ignored.
template <class V, size_t N>
bool ReadFloats(const Json& json, V& out, const Part<V> (&parts)[N], std::string& problem) {
    if (!json.is_object()) {
        problem = "expected an object of " + std::to_string(N) + " numbers, found " + SaveCodec::Describe(json);
        return false;
    }
    // Parts are collected in a copy, so a failure at "z" does not leave out with a new x and y.
    V value = out;
    for (const auto& part : parts) {
        auto it = json.find(part.name);
        if (it == json.end()) {
            problem = std::string("missing \"") + part.name + "\"";
            return false;
        }
        double number = 0;
        if (!ReadNumber(*it, number, problem)) {
            problem = std::string("\"") + part.name + "\": " + problem;
            return false;
        }
        // Infinities and NaN convert to float as they are, so only finite values are tested. 1e39
        // is refused, as the largest float is about 3.4e38.
        if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
            problem = std::string("\"") + part.name + "\": outside the float range";
            return false;
        }
        value.*part.member = static_cast<float>(number);
    }
    out = value;
    return true;
}

// The key strings are part of the file format: after a rename, older files fail with a missing
// part. Row order matters only for which problem is reported first.
constexpr Part<Vector2> kVector2[] = {{"x", &Vector2::x}, {"y", &Vector2::y}};
constexpr Part<Vector3> kVector3[] = {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}};
constexpr Part<Vector4> kVector4[] = {{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}};
constexpr Part<Quaternion> kQuaternion[] = {
    {"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}};
constexpr Part<Color> kColor[] = {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};

// Integers written as whole fractional numbers ("5.0", as other tools write them) read as those integers.
bool ReadInteger(const Json& json, int64_t minValue, int64_t maxValue, int64_t& out, std::string& problem) {
    // 5.0 counts as whole and 5.5 does not. The isfinite test is needed because trunc leaves an
    // infinity equal to itself.
    const bool whole = json.is_number_float() && std::isfinite(json.get<double>()) &&
                       std::trunc(json.get<double>()) == json.get<double>();
    // is_number_integer is true for signed and unsigned values alike; the branches below tell them
    // apart.
    if (!json.is_number_integer() && !whole) {
        problem = "expected an integer, found " + SaveCodec::Describe(json);
        return false;
    }
    bool inRange;
    if (whole) {
        // 2^63 is the first double past the int64 range, -2^63 the last one inside it.
        const double value = json.get<double>();
        // The range is tested before the cast, because converting a double that does not fit int64
        // is undefined.
        inRange = value >= -0x1p63 && value < 0x1p63;
        out = inRange ? static_cast<int64_t>(value) : 0;
        inRange = inRange && out >= minValue && out <= maxValue;
    } else if (json.is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned. They are compared before the cast,
        // as 2^64-1 would turn into -1 and could pass. With a maximum of 255, 300 is refused here.
        auto value = json.get<uint64_t>();
        inRange = value <= static_cast<uint64_t>(maxValue);
        out = static_cast<int64_t>(value);
    } else {
        out = json.get<int64_t>();
        inRange = out >= minValue && out <= maxValue;
    }
    // out may already hold the refused number, so callers pass a local and store it only on
    // success.
    if (!inRange) {
        problem = "the integer " + json.dump() + " is outside [" + std::to_string(minValue) + ", " +
                  std::to_string(maxValue) + "]";
        return false;
    }
    return true;
}

// Collects the fields of one record into object. problem_ refers to the caller's string and
// doubles as the stop flag, so it must be empty when the visit starts; after the first failure the
// remaining fields are skipped.
class RecordWriter final : public FieldVisitor {
public:
    explicit RecordWriter(std::string& problem) : problem_(problem) {}
    Json object = Json::object();

    void OnField(const char* name, FieldRef field) override {
        if (!problem_.empty()) return;
        Json value = SaveCodec::WriteField(field, problem_);
        if (!problem_.empty()) {
            problem_ = std::string("field \"") + name + "\": " + problem_;
            return;
        }
        object[name] = std::move(value);
    }

private:
    std::string& problem_;
};

// Fields missing from the file keep their declared initial values, so a record that gained a field still loads.
class RecordReader final : public FieldVisitor {
public:
    RecordReader(const Json& object, std::string& problem) : object_(object), problem_(problem) {}
    // Set by the first refused field. Later fields are then skipped so its reason is not
    // overwritten, but fields read before it have already been stored.
    bool failed = false;

    void OnField(const char* name, FieldRef field) override {
        if (failed) return;
        auto it = object_.find(name);
        if (it == object_.end()) return;
        if (!SaveCodec::ReadField(*it, field, problem_)) {
            problem_ = std::string("field \"") + name + "\": " + problem_;
            failed = true;
        }
    }

private:
    const Json& object_;
    std::string& problem_;
};

}  // namespace

// The words carry their own article because callers append them straight after "found ". Binary
// and discarded values end in the default.
std::string SaveCodec::Describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a fractional number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

Json SaveCodec::WriteDate(const DateTime& value) {
    return value.ToIsoString();
}

// out is assigned only once the text has parsed, so a failure leaves it unchanged.
bool SaveCodec::ReadDate(const Json& json, DateTime& out, std::string& problem) {
    if (!json.is_string()) {
        problem = "expected a date, found " + Describe(json);
        return false;
    }
    // get_ref reads the string without a copy and throws on any other type, so the is_string test
    // must come first.
    auto parsed = DateTime::ParseIso(json.get_ref<const std::string&>());
    if (!parsed) {
        problem = "\"" + json.get_ref<const std::string&>() + "\" is not a date";
        return false;
    }
    out = *parsed;
    return true;
}

// Call it with an empty problem, since lists and records take any text in it as a failure. A null
// result does not signal one: an empty optional is written as null too, so callers must look at
// problem.
Json SaveCodec::WriteField(FieldRef field, std::string& problem) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(field.ptr);
        case FieldKind::Integer:
        case FieldKind::Enum:
            // Enums are stored by number, so renaming an enumerator keeps old files valid, while
            // renumbering changes what they mean.
            return type.readInt(field.ptr);
        case FieldKind::Float:
            return WriteNumber(type.readFloat(field.ptr));
        case FieldKind::String:
            return *static_cast<const std::string*>(field.ptr);
        case FieldKind::Vector2:
            return WriteFloats(*static_cast<const Vector2*>(field.ptr), kVector2);
        case FieldKind::Vector3:
            return WriteFloats(*static_cast<const Vector3*>(field.ptr), kVector3);
        case FieldKind::Vector4:
            return WriteFloats(*static_cast<const Vector4*>(field.ptr), kVector4);
        case FieldKind::Quaternion:
            return WriteFloats(*static_cast<const Quaternion*>(field.ptr), kQuaternion);
        case FieldKind::Color:
            return WriteFloats(*static_cast<const Color*>(field.ptr), kColor);
        case FieldKind::Curve:
            problem = "an animation curve cannot be saved";
            return nullptr;
        case FieldKind::Reference:
            problem = "an object reference cannot be saved";
            return nullptr;
        case FieldKind::List: {
            Json array = Json::array();
            size_t n = type.size(field.ptr);
            for (size_t i = 0; i < n; ++i) {
                // The element is pushed before the check; on failure the whole array is dropped,
                // so the null placeholder does not get out.
                array.push_back(WriteField(FieldRef{type.at(field.ptr, i), type.element}, problem));
                if (!problem.empty()) {
                    problem = "element " + std::to_string(i) + ": " + problem;
                    return nullptr;
                }
            }
            return array;
        }
        // An optional is handled as a container of zero or one element, through the same size, at
        // and resize callbacks as a list.
        case FieldKind::Optional:
            if (type.size(field.ptr) == 0) return nullptr;
            return WriteField(FieldRef{type.at(field.ptr, 0), type.element}, problem);
        case FieldKind::Record: {
            RecordWriter writer(problem);
            type.visitRecord(field.ptr, writer);
            if (!problem.empty()) return nullptr;
            // The move is explicit because a member of a local object would otherwise be copied on
            // return.
            return std::move(writer.object);
        }
    }
    // Reached only by a kind without a case. As the switch has no default, compilers that warn
    // about unhandled enumerators can point out a new kind.
    problem = "unknown field kind";
    return nullptr;
}

// Scalars and strings are stored only after their checks pass. Lists, optionals and records are
// filled in place, so a failure further in leaves the target partly changed.
bool SaveCodec::ReadField(const Json& json, FieldRef field, std::string& problem) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Bool:
            if (!json.is_boolean()) {
                problem = "expected a bool, found " + Describe(json);
                return false;
            }
            *static_cast<bool*>(field.ptr) = json.get<bool>();
            return true;
        case FieldKind::Integer: {
            int64_t value = 0;
            // The limits come from the field's type, so the value given to writeInt is known to
            // fit.
            if (!ReadInteger(json, type.minInt, type.maxInt, value, problem)) return false;
            type.writeInt(field.ptr, value);
            return true;
        }
        case FieldKind::Enum: {
            int64_t value = 0;
            // Read at full width first, so that an undeclared number gets the enum message below
            // and not a range message.
            if (!ReadInteger(json, INT64_MIN, INT64_MAX, value, problem)) return false;
            if (!type.enumValues.empty()) {
                bool declared = false;
                // Only an exact match counts: with 1, 2 and 4 declared, 3 is refused even though
                // it combines two of them. An enum without a list of values is held to the 32-bit
                // range instead.
                for (const auto& e : type.enumValues) declared = declared || e.value == value;
                if (!declared) {
                    problem = std::to_string(value) + " is not a value of the enum";
                    return false;
                }
            } else if (value < INT32_MIN || value > INT32_MAX) {
                problem = std::to_string(value) + " is outside the range of an enum";
                return false;
            }
            type.writeInt(field.ptr, value);
            return true;
        }
        case FieldKind::Float: {
            double value = 0;
            if (!ReadNumber(json, value, problem)) return false;
            // The probe comes last in the condition, so it runs only for finite values beyond the
            // float range. 1e39 loads into a double field and is refused for a float one.
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max() &&
                IsSinglePrecision(type)) {
                problem = json.dump() + " is outside the float range";
                return false;
            }
            type.writeFloat(field.ptr, value);
            return true;
        }
        case FieldKind::String:
            if (!json.is_string()) {
                problem = "expected a string, found " + Describe(json);
                return false;
            }
            *static_cast<std::string*>(field.ptr) = json.get_ref<const std::string&>();
            return true;
        case FieldKind::Vector2:
            return ReadFloats(json, *static_cast<Vector2*>(field.ptr), kVector2, problem);
        case FieldKind::Vector3:
            return ReadFloats(json, *static_cast<Vector3*>(field.ptr), kVector3, problem);
        case FieldKind::Vector4:
            return ReadFloats(json, *static_cast<Vector4*>(field.ptr), kVector4, problem);
        case FieldKind::Quaternion:
            return ReadFloats(json, *static_cast<Quaternion*>(field.ptr), kQuaternion, problem);
        case FieldKind::Color:
            return ReadFloats(json, *static_cast<Color*>(field.ptr), kColor, problem);
        case FieldKind::Curve:
            problem = "an animation curve cannot be loaded from a save file";
            return false;
        case FieldKind::Reference:
            problem = "an object reference cannot be loaded from a save file";
            return false;
        case FieldKind::List: {
            if (!json.is_array()) {
                problem = "expected a list, found " + Describe(json);
                return false;
            }
            // Resizing comes first because at must have an element to point to; the pointer is
            // fetched anew for each index.
            type.resize(field.ptr, json.size());
            for (size_t i = 0; i < json.size(); ++i) {
                if (!ReadField(json[i], FieldRef{type.at(field.ptr, i), type.element}, problem)) {
                    problem = "element " + std::to_string(i) + ": " + problem;
                    return false;
                }
            }
            return true;
        }
        case FieldKind::Optional:
            if (json.is_null()) {
                type.resize(field.ptr, 0);
                return true;
            }
            // The optional must hold an element before at can give its address. If reading that
            // element fails, the optional stays filled.
            type.resize(field.ptr, 1);
            return ReadField(json, FieldRef{type.at(field.ptr, 0), type.element}, problem);
        case FieldKind::Record: {
            if (!json.is_object()) {
                problem = "expected an object, found " + Describe(json);
                return false;
            }
            RecordReader reader(json, problem);
            // The visit follows the declared fields and not the JSON keys, so keys the record does
            // not declare are ignored.
            type.visitRecord(field.ptr, reader);
            return !reader.failed;
        }
    }
    problem = "unknown field kind";
    return false;
}

}  // namespace engine
