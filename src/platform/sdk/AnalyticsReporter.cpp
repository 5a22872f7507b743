/*
 * Records each operation in call order and routes both ReportEvent overloads through Report, which
 * hands the event to the virtual Deliver. The SDK reporter's override passes it to two
 * process-wide callbacks, the sink and the watcher, which all its instances share.
 */
#include "platform/sdk/AnalyticsReporter.h"

#include <utility>

#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

AnalyticsSdkReporter::Sink& EventSink() {
    static AnalyticsSdkReporter::Sink sink;
    // A static initializer runs once, so the reset hook is added on first use and never twice.
    static const bool registered = (ResetHooks::Add([] { sink = nullptr; }), true);
    (void)registered;
    return sink;
}

AnalyticsSdkReporter::Sink& EventWatcher() {
    static AnalyticsSdkReporter::Sink watcher;
    static const bool registered = (ResetHooks::Add([] { watcher = nullptr; }), true);
    (void)registered;
    return watcher;
}

}  // namespace

void AnalyticsReporter::ActivateWithConfiguration(const AnalyticsConfig& config) {
    record_.calls.emplace_back("ActivateWithConfiguration");
    record_.activations.push_back(config);
}

void AnalyticsReporter::ResumeSession() {
    record_.calls.emplace_back("ResumeSession");
}

void AnalyticsReporter::PauseSession() {
    record_.calls.emplace_back("PauseSession");
}

void AnalyticsReporter::ReportEvent(const std::string& name) {
    // No parameters is distinct from an empty set: the event log writes null for the first and {}
    // for the second.
    Report(AnalyticsEvent{name, std::nullopt});
}

void AnalyticsReporter::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Report(AnalyticsEvent{name, parameters});
}

void AnalyticsReporter::SendEventsBuffer() {
    record_.calls.emplace_back("SendEventsBuffer");
}

void AnalyticsReporter::ReportError(const std::string& message, const std::string& stackTrace) {
    record_.calls.emplace_back("ReportError");
    record_.errors.push_back(AnalyticsError{message, stackTrace});
}

// The move must come last, since Deliver still reads the event. A callback that looks at the
// record meanwhile finds the call but not yet the event.
void AnalyticsReporter::Report(AnalyticsEvent event) {
    record_.calls.push_back("ReportEvent(" + event.name + ")");
    Deliver(event);
    record_.events.push_back(std::move(event));
}

void AnalyticsSdkReporter::SetEventSink(Sink sink) {
    EventSink() = std::move(sink);
}

void AnalyticsSdkReporter::SetEventWatcher(Sink watcher) {
    EventWatcher() = std::move(watcher);
}

// Calling an empty std::function throws, so each is tested first; the sink runs before the
// watcher.
void AnalyticsSdkReporter::Deliver(const AnalyticsEvent& event) {
    if (const Sink& sink = EventSink()) sink(event);
    if (const Sink& watcher = EventWatcher()) watcher(event);
}

}  // namespace engine
