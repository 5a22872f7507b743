/*
 * Starts the attribution SDK through the AppsFlyerAnalytics component, and does nothing when there
 * is no instance.
 */
#include "services/analytics/AppsflyerAnalyticsImplementation.h"

#include "services/analytics/AppsFlyerAnalytics.h"

namespace game {

void AppsflyerAnalyticsImplementation::Initialize() {
    if (Ref<AppsFlyerAnalytics> starter = AppsFlyerAnalytics::Instance()) starter->InitializeSdk();
}

}  // namespace game
