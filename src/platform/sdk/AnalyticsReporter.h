#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsParameters.h"

namespace engine {

// The analytics SDK's activation settings.
struct AnalyticsConfig {
    std::string apiKey;
    unsigned sessionTimeoutSeconds = 10;
    bool logs = false;
    bool handleFirstActivationAsUpdate = false;
    bool statisticsSending = true;
    bool locationTracking = false;
};

struct AnalyticsEvent {
    std::string name;
    // None when the event was reported by name alone.
    std::optional<AnalyticsParameters> parameters;
};

struct AnalyticsError {
    std::string message;
    std::string stackTrace;
};

// Everything a reporter was asked, for tests to read. `calls` names each operation in order ("ReportEvent" with
// the event's name in brackets).
struct AnalyticsRecord {
    std::vector<std::string> calls;
    std::vector<AnalyticsConfig> activations;
    std::vector<AnalyticsEvent> events;
    std::vector<AnalyticsError> errors;
};

// The analytics SDK's reporter, as the game uses it. Stand-ins only: every reporter records what it receives.
class AnalyticsReporter {
public:
    virtual ~AnalyticsReporter() = default;

    void ActivateWithConfiguration(const AnalyticsConfig& config);
    void ResumeSession();
    void PauseSession();
    void ReportEvent(const std::string& name);
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters);
    void SendEventsBuffer();
    void ReportError(const std::string& message, const std::string& stackTrace);

    const AnalyticsRecord& record() const { return record_; }

protected:
    virtual void Deliver(const AnalyticsEvent&) {}

private:
    void Report(AnalyticsEvent event);

    AnalyticsRecord record_;
};

// The SDK's reporter on the device: every event it receives goes on to the event sink (the runner writes them to
// its data directory).
class AnalyticsSdkReporter final : public AnalyticsReporter {
public:
    using Sink = std::function<void(const AnalyticsEvent&)>;
    // One sink for the process; none after engine::Reset().
    static void SetEventSink(Sink sink);
    // One watcher for the process besides the sink (the runner's player checks what each level reported); none
    // after engine::Reset().
    static void SetEventWatcher(Sink watcher);

protected:
    void Deliver(const AnalyticsEvent& event) override;
};

// The SDK's do-nothing reporter, used off the device: it records and sends nothing on.
class NullAnalyticsReporter final : public AnalyticsReporter {};

}  // namespace engine
