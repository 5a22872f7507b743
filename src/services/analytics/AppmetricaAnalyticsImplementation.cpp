/*
 * Forwards each call to the reporter shared through AppMetrica and keeps no state. Only Initialize
 * needs the AppMetrica component, which holds the settings; without an instance the SDK is not
 * activated, while events still go to the reporter.
 */
#include "services/analytics/AppmetricaAnalyticsImplementation.h"

#include "services/analytics/AppMetrica.h"

namespace game {

void AppmetricaAnalyticsImplementation::Initialize() {
    if (Ref<AppMetrica> starter = AppMetrica::Instance()) starter->InitializeSdk();
}

void AppmetricaAnalyticsImplementation::SendEvent(const std::string& eventName) {
    AppMetrica::AppMetricaInstance().ReportEvent(eventName);
}

void AppmetricaAnalyticsImplementation::SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary) {
    AppMetrica::AppMetricaInstance().ReportEvent(eventName, dictionary);
}

void AppmetricaAnalyticsImplementation::ForceSendAll() {
    AppMetrica::AppMetricaInstance().SendEventsBuffer();
}

}  // namespace game
