// The back ends' settings classes live in headers only; including them here registers their types for content.
#include "services/analytics/AppmetricaAnalyticsSettings.h"
#include "services/analytics/AppsflyerAnalyticsSettings.h"
#include "services/analytics/EditorAnalyticsSettings.h"
