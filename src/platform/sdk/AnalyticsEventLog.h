#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdk/AnalyticsReporter.h"

namespace engine {

// Writes every event that reaches the analytics SDK as one JSON line: {"name", "parameters" (in their order, null
// for an event sent by name alone), "frame", "time" (real seconds since start-up)}. Lines are appended and flushed
// one by one, so a run that stops early keeps what it sent. While it lives it is the SDK's event sink.
class AnalyticsEventLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit AnalyticsEventLog(const std::filesystem::path& directory);
    ~AnalyticsEventLog();
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;

    bool isOpen() const { return file_.is_open(); }
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    void Write(const AnalyticsEvent& event);

    std::filesystem::path path_;
    std::ofstream file_;
    bool failed_ = false;
};

}  // namespace engine
