/*
 * Starts the attribution SDK with the keys from the data asset and turns its text callbacks into
 * two static events. Conversion and app-open data are parsed into parameters and raised through
 * the same event, so a listener cannot tell from the event which of them it got. Found deep links
 * go out through the other. Listeners belong to the run, not to the component, and stay until the
 * engine is reset.
 */
#include "services/analytics/AppsFlyerAnalytics.h"

namespace game {

namespace {

struct Events {
    Event<const AnalyticsParameters&> conversionDataFetch;
    Event<const std::string&> deepLinkFetch;
};

Events& StaticEvents() {
    static Events events;
    // Assigning fresh events drops every listener, yet references handed out earlier stay valid,
    // as the static object itself is not replaced.
    static const bool registered = (engine::ResetHooks::Add([] { events = Events{}; }), true);
    (void)registered;
    return events;
}

// The SDK may call back after this component is gone.
std::function<void(const std::string&)> Forward(Ref<AppsFlyerAnalytics> self,
                                                void (AppsFlyerAnalytics::*callback)(const std::string&)) {
    // The member pointer lets one wrapper serve all four SDK callbacks; a call that comes after
    // the component is gone does nothing.
    return [self, callback](const std::string& text) {
        if (self) (self.Get()->*callback)(text);
    };
}

}  // namespace

Event<const AnalyticsParameters&>& AppsFlyerAnalytics::OnConversionDataFetch() {
    return StaticEvents().conversionDataFetch;
}

Event<const std::string&>& AppsFlyerAnalytics::OnDeepLinkFetch() {
    return StaticEvents().deepLinkFetch;
}

void AppsFlyerAnalytics::InitializeSdk() {
    // Without the asset there are no keys to pass, so it leaves before touching the SDK.
    if (!data) {
        Debug::LogError("AppsFlyerAnalytics: no data asset; the attribution SDK is not started");
        return;
    }
    const Ref<AppsFlyerAnalytics> self(this);
    engine::AttributionReceiver receiver;
    receiver.onConversionDataSuccess = Forward(self, &AppsFlyerAnalytics::OnConversionDataSuccess);
    receiver.onConversionDataFail = Forward(self, &AppsFlyerAnalytics::OnConversionDataFail);
    receiver.onAppOpenAttribution = Forward(self, &AppsFlyerAnalytics::OnAppOpenAttribution);
    receiver.onAppOpenAttributionFailure = Forward(self, &AppsFlyerAnalytics::OnAppOpenAttributionFailure);
    engine::AttributionSdk::InitSDK(data->appsFlyerDevKey, data->appleAppID, std::move(receiver));
    // Subscribed before StartSDK, so that a deep link reported during the start is not missed.
    engine::AttributionSdk::OnDeepLinkReceived().Add(this, &AppsFlyerAnalytics::OnDeepLink);
    engine::AttributionSdk::StartSDK();
}

void AppsFlyerAnalytics::OnConversionDataSuccess(const std::string& conversionData) {
    OnConversionDataFetch().Invoke(engine::AttributionSdk::CallbackStringToDictionary(conversionData));
}

void AppsFlyerAnalytics::OnAppOpenAttribution(const std::string& attributionData) {
    OnConversionDataFetch().Invoke(engine::AttributionSdk::CallbackStringToDictionary(attributionData));
}

void AppsFlyerAnalytics::OnDeepLink(const engine::DeepLinkEventArgs& args) {
    // Any status other than Found is dropped without an event or a log line.
    if (args.status == engine::DeepLinkStatus::Found) OnDeepLinkFetch().Invoke(args.deepLinkValue);
}

void AppsFlyerAnalytics::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("data", data);
}

}  // namespace game
