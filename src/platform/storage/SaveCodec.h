#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

namespace engine {

// Turns saved values into JSON and back. Values are stored as plain JSON so a save file stays readable:
// bool as true/false, integers and enums (their underlying value) as integers, float and double as numbers (NaN and
// the infinities as the strings "NaN", "Infinity", "-Infinity"), strings as strings, DateTime as its ISO text,
// math types as objects ({"x","y","z"}, colours {"r","g","b","a"}), records as objects of their declared fields,
// vectors as arrays, string-keyed maps as objects, optionals as null or the value.
// Reads are strict: a value of another JSON type, out of range or not a declared enum value is refused with a
// reason (only a whole fractional number, 5.0, reads as an integer), so the caller can fall back to the default instead
// of guessing. Nothing here throws on bad data.
class SaveCodec {
public:
    template <class T>
    static nlohmann::json Write(const T& value, std::string& problem);
    // On failure `out` may be half-written; callers read into a scratch value.
    template <class T>
    static bool Read(const nlohmann::json& json, T& out, std::string& problem);

    // Through the engine's field table, so any record with VisitFields round-trips without code of its own.
    static nlohmann::json WriteField(FieldRef field, std::string& problem);
    static bool ReadField(const nlohmann::json& json, FieldRef field, std::string& problem);

    static nlohmann::json WriteDate(const DateTime& value);
    static bool ReadDate(const nlohmann::json& json, DateTime& out, std::string& problem);

    // "a string", "an integer", ... for messages.
    static std::string Describe(const nlohmann::json& json);

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsStringMap : std::false_type {};
    template <class V, class C, class A>
    struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
};

template <class T>
nlohmann::json SaveCodec::Write(const T& value, std::string& problem) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return WriteDate(value);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& element : value) {
            array.push_back(Write<typename T::value_type>(element, problem));
            if (!problem.empty()) return nullptr;
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, element] : value) {
            object[key] = Write<typename T::mapped_type>(element, problem);
            if (!problem.empty()) {
                problem = "entry \"" + key + "\": " + problem;
                return nullptr;
            }
        }
        return object;
    } else {
        // The table only reads through the pointer.
        return WriteField(FieldRef{const_cast<T*>(&value), &FieldTypeOf<T>()}, problem);
    }
}

template <class T>
bool SaveCodec::Read(const nlohmann::json& json, T& out, std::string& problem) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return ReadDate(json, out, problem);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            problem = "expected a list, found " + Describe(json);
            return false;
        }
        out.clear();
        out.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            // A scratch element, so std::vector<bool> works too.
            typename T::value_type element{};
            if (!Read(json[i], element, problem)) {
                problem = "element " + std::to_string(i) + ": " + problem;
                return false;
            }
            out.push_back(std::move(element));
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            problem = "expected a map, found " + Describe(json);
            return false;
        }
        out.clear();
        for (const auto& [key, item] : json.items()) {
            typename T::mapped_type element{};
            if (!Read(item, element, problem)) {
                problem = "entry \"" + key + "\": " + problem;
                return false;
            }
            out.emplace(key, std::move(element));
        }
        return true;
    } else {
        return ReadField(json, FieldRef{&out, &FieldTypeOf<T>()}, problem);
    }
}

}  // namespace engine
