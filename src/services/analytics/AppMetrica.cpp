/*
 * Keeps one reporter and one activation flag for the run in a function-local state object, so both
 * outlast any single component. InitializeSdk copies the component's settings into a config and
 * activates the reporter with it, and pause changes are then passed on as session calls. While
 * enabled, the component also holds a log listener that turns logged exceptions into reported
 * errors. Pauses and exceptions that come before InitializeSdk are dropped, not queued.
 */
#include "services/analytics/AppMetrica.h"

#include <memory>
#include <mutex>

#include "framework/core/delays/DelayManager.h"

namespace game {

namespace {

// The SDK's state lives for the run, not with the component.
struct SdkState {
    bool s_isInitialized = false;
    std::unique_ptr<engine::AnalyticsReporter> s_metrica;
    uint64_t logListener = 0;
};

std::mutex s_syncRoot;

SdkState& Sdk() {
    static SdkState state;
    // The static initialiser runs once, so the hook is added once. It removes the listener before
    // clearing the state, because the clearing loses the id needed to remove it. The clearing also
    // destroys the reporter, so no reference to it may be kept across a reset.
    static const bool registered = (engine::ResetHooks::Add([] {
                                        if (state.logListener) Debug::RemoveLogListener(state.logListener);
                                        state = SdkState{};
                                    }),
                                    true);
    (void)registered;
    return state;
}

}  // namespace

engine::AnalyticsReporter& AppMetrica::AppMetricaInstance() {
    SdkState& sdk = Sdk();
    // The lock covers both the check and the creation, so two callers cannot each make a reporter.
    const std::lock_guard<std::mutex> lock(s_syncRoot);
    if (!sdk.s_metrica) {
        if (engine::Engine::Instance().device().platform == engine::RuntimePlatform::Android) {
            sdk.s_metrica = std::make_unique<engine::AnalyticsSdkReporter>();
        } else {
            sdk.s_metrica = std::make_unique<engine::NullAnalyticsReporter>();
        }
    }
    return *sdk.s_metrica;
}

void AppMetrica::InitializeSdk() {
    SdkState& sdk = Sdk();
    if (sdk.s_isInitialized) return;
    sdk.s_isInitialized = true;
    engine::AnalyticsConfig config;
    config.apiKey = ApiKey;
    config.sessionTimeoutSeconds = SessionTimeoutSec;
    config.logs = Logs;
    config.handleFirstActivationAsUpdate = HandleFirstActivationAsUpdate;
    config.statisticsSending = StatisticsSending;
    config.locationTracking = LocationTracking;
    AppMetricaInstance().ActivateWithConfiguration(config);
    // The callback captures nothing of the component, so it does not depend on the component still
    // existing a frame later.
    DelayManager::Instance()->ExecuteInOneFrame([] { AppMetricaInstance().ResumeSession(); });
}

void AppMetrica::OnEnable() {
    SdkState& sdk = Sdk();
    // The listener id doubles as the flag, with 0 meaning none. It is shared by the run, so a
    // second enable adds no second listener and no error is reported twice.
    if (sdk.logListener) return;
    sdk.logListener = Debug::AddLogListener([self = Ref<AppMetrica>(this)](const engine::LogEntry& entry) {
        // ExceptionsReporting is read for each entry, so switching it takes effect without
        // enabling the component again.
        if (entry.type != engine::LogType::Exception || !self || !self->ExceptionsReporting || !Sdk().s_isInitialized)
            return;
        // Headless there is no stack: the object whose call failed stands in for it.
        AppMetricaInstance().ReportError(entry.exceptionKind + ": " + entry.message,
                                         entry.context.empty() ? std::string() : "in " + entry.context);
    });
}

void AppMetrica::OnDisable() {
    SdkState& sdk = Sdk();
    if (!sdk.logListener) return;
    Debug::RemoveLogListener(sdk.logListener);
    sdk.logListener = 0;
}

void AppMetrica::OnApplicationPause(bool pause) {
    // Repeated states are ignored: true, true, false gives one PauseSession and one ResumeSession.
    // The status starts as false, so a first call with false does nothing.
    if (!Sdk().s_isInitialized || pause == _actualPauseStatus) return;
    _actualPauseStatus = pause;
    if (pause) {
        AppMetricaInstance().PauseSession();
    } else {
        AppMetricaInstance().ResumeSession();
    }
}

void AppMetrica::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ApiKey", ApiKey);
    v("ExceptionsReporting", ExceptionsReporting);
    v("SessionTimeoutSec", SessionTimeoutSec);
    v("LocationTracking", LocationTracking);
    v("Logs", Logs);
    v("HandleFirstActivationAsUpdate", HandleFirstActivationAsUpdate);
    v("StatisticsSending", StatisticsSending);
}

}  // namespace game
