/*
 * Formats analytics values as text and keeps an event's parameters in a flat vector. Set and Find
 * scan it from the front, so insertion order survives at the cost of a linear search.
 */
#include "platform/sdk/AnalyticsParameters.h"

#include <fmt/format.h>

namespace engine {

std::string AnalyticsValue::ToString() const {
    struct Printer {
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::optional<std::string>& v) const { return v.value_or(std::string()); }
        // The shortest text that reads back as the same double: 0.1 gives "0.1", where
        // std::to_string would give "0.100000".
        std::string operator()(double v) const { return fmt::format("{}", v); }
    };
    return std::visit(Printer{}, value_);
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    // Going through Set keeps keys unique: {a:1, b:2, a:3} ends as a:3, b:2.
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void AnalyticsParameters::Set(std::string key, AnalyticsValue value) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into the vector, so a later Set that appends a key may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(const std::string& key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

}  // namespace engine
