/*
 * Binds the Appmetrica back end to the shared settings template, adding no fields or behaviour of
 * its own.
 */
#pragma once

#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/AppmetricaAnalyticsImplementation.h"

namespace game {

class AppmetricaAnalyticsSettings : public PlainAnalyticsSettings<AppmetricaAnalyticsImplementation> {
    ENGINE_TYPE(AppmetricaAnalyticsSettings, PlainAnalyticsSettings<AppmetricaAnalyticsImplementation>)
};

}  // namespace game
