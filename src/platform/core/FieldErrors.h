#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

class Object;

// Where the rules of a class's fields report a bad value. A class checks each field with a rule once, from its
// setter and again after the engine wrote its fields directly (AfterFieldsWritten). While the content loader runs
// that check, the report is the file's error for that field; otherwise it is logged naming the object.
class FieldErrors {
public:
    using Sink = std::function<void(std::string_view field, const std::string& problem)>;

    static void Report(const Object& owner, std::string_view field, const std::string& problem);

    // Takes the reports while it lives (scopes nest; only the content loader opens one, around a single call).
    class Scope {
    public:
        explicit Scope(Sink sink);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class FieldErrors;
        Sink sink_;
        Scope* previous_;
    };
};

// A field's rule gives what is wrong with a value, or an empty text. For a setter: true when the value may be
// taken, else it is reported and the field keeps the value it has.
template <class T, class Rule>
bool AcceptsField(const Object& owner, std::string_view field, const T& value, Rule rule) {
    std::string problem = rule(value);
    if (problem.empty()) return true;
    FieldErrors::Report(owner, field, problem);
    return false;
}

// For the check after a direct write: a bad value is reported and the field goes back to `fallback`, its default.
template <class T, class Rule>
void KeepFieldValid(const Object& owner, std::string_view field, T& value, const T& fallback, Rule rule) {
    if (!AcceptsField(owner, field, value, rule)) value = fallback;
}

// The rules that several classes share.
namespace FieldRules {

inline std::string NotNaN(float v) {
    return v == v ? std::string() : "NaN is not a number";
}
inline std::string Finite(float v) {
    return std::isfinite(v) ? std::string() : fmt::format("{} is not a finite number", v);
}
inline std::string ZeroOrMore(float v) {
    if (v != v) return NotNaN(v);
    return v >= 0 ? std::string() : fmt::format("{} is negative", v);
}
inline std::string FiniteZeroOrMore(float v) {
    return v >= 0 && std::isfinite(v) ? std::string() : fmt::format("{} is not a finite number of zero or more", v);
}
inline std::string FinitePositive(float v) {
    return v > 0 && std::isfinite(v) ? std::string() : fmt::format("{} is not a finite number above zero", v);
}

}  // namespace FieldRules

}  // namespace engine
