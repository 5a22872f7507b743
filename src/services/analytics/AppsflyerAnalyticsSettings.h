/*
 * Binds the Appsflyer back end to the shared settings template, adding no fields or behaviour of
 * its own.
 */
#pragma once

#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/AppsflyerAnalyticsImplementation.h"

namespace game {

class AppsflyerAnalyticsSettings : public PlainAnalyticsSettings<AppsflyerAnalyticsImplementation> {
    ENGINE_TYPE(AppsflyerAnalyticsSettings, PlainAnalyticsSettings<AppsflyerAnalyticsImplementation>)
};

}  // namespace game
