#include "platform/sdk/AnalyticsEventLog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// As in the save files: JSON has no NaN or infinities, so they are written as text.
nlohmann::ordered_json NumberToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

nlohmann::ordered_json ValueToJson(const AnalyticsValue& value) {
    struct Converter {
        nlohmann::ordered_json operator()(int v) const { return v; }
        nlohmann::ordered_json operator()(bool v) const { return v; }
        nlohmann::ordered_json operator()(const std::optional<std::string>& v) const {
            return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
        }
        nlohmann::ordered_json operator()(double v) const { return NumberToJson(v); }
    };
    return std::visit(Converter{}, value.value());
}

}  // namespace

AnalyticsEventLog::AnalyticsEventLog(const std::filesystem::path& directory) : path_(directory / FileName) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    file_.open(path_, std::ios::app | std::ios::binary);
    if (!file_) {
        Debug::LogError("AnalyticsEventLog: cannot open " + path_.string() + " for writing");
        return;
    }
    AnalyticsSdkReporter::SetEventSink([this](const AnalyticsEvent& event) { Write(event); });
}

AnalyticsEventLog::~AnalyticsEventLog() {
    if (file_.is_open()) AnalyticsSdkReporter::SetEventSink(nullptr);
}

std::string AnalyticsEventLog::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["name"] = event.name;
    if (event.parameters) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *event.parameters) parameters[key] = ValueToJson(value);
        line["parameters"] = std::move(parameters);
    } else {
        line["parameters"] = nullptr;
    }
    line["frame"] = Time::frameCount();
    line["time"] = Time::realtimeSinceStartupAsDouble();
    // Invalid UTF-8 in a name or a value is replaced, never thrown through the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsEventLog::Write(const AnalyticsEvent& event) {
    if (failed_) return;
    file_ << ToJsonLine(event) << '\n';
    file_.flush();
    if (!file_) {
        // Once: a full disk must not turn every later event into an error line.
        failed_ = true;
        Debug::LogError("AnalyticsEventLog: cannot write to " + path_.string());
    }
}

}  // namespace engine
