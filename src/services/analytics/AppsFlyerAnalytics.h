#pragma once

#include <string>

#include "framework/core/singletons/SingletonComponent.h"
#include "platform/sdk/AttributionSdk.h"
#include "services/analytics/AppsFlyerAnalyticsData.h"
#include "services/analytics/IAnalyticsImplementation.h"

namespace game {

// Starts the attribution SDK and passes on what it reports: conversion data and found deep links.
class AppsFlyerAnalytics : public SingletonComponent<AppsFlyerAnalytics> {
    ENGINE_TYPE(AppsFlyerAnalytics, SingletonComponent<AppsFlyerAnalytics>)

public:
    // Static, as the SDK's callbacks are; cleared by engine::Reset().
    static Event<const AnalyticsParameters&>& OnConversionDataFetch();
    static Event<const std::string&>& OnDeepLinkFetch();

    // Every call initialises, subscribes to the deep links and starts the SDK again.
    void InitializeSdk();

    // The SDK's conversion callbacks.
    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string&) {}
    void OnAppOpenAttribution(const std::string& attributionData);
    void OnAppOpenAttributionFailure(const std::string&) {}

    void VisitFields(FieldVisitor& v) override;

    Ref<AppsFlyerAnalyticsData> data;

private:
    void OnDeepLink(const engine::DeepLinkEventArgs& args);
};

}  // namespace game
