#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One parameter value of an analytics event: an int, a bool, a string that may be null, or a double. The
// constructors pick the kind from the C++ type, so a string literal never turns into a bool.
class AnalyticsValue {
public:
    using Storage = std::variant<int, bool, std::optional<std::string>, double>;

    AnalyticsValue(int value) : value_(value) {}
    AnalyticsValue(bool value) : value_(value) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(std::string value) : value_(std::optional<std::string>(std::move(value))) {}
    AnalyticsValue(const char* value)
        : value_(value ? std::optional<std::string>(value) : std::optional<std::string>()) {}
    AnalyticsValue(std::nullopt_t) : value_(std::optional<std::string>()) {}

    const Storage& value() const { return value_; }
    bool operator==(const AnalyticsValue&) const = default;

    // The value as the game's debug log prints it: True/False, the number, the text, nothing for null.
    std::string ToString() const;

private:
    Storage value_;
};

// The parameters of one event, in the order they were added; that order reaches every sink. Setting a key that is
// already there replaces its value in place.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    void Set(std::string key, AnalyticsValue value);
    const AnalyticsValue* Find(const std::string& key) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
