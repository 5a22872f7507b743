/*
 * Binds the debug-log back end to the shared settings template, adding no fields of its own.
 */
#pragma once

#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/EditorAnalyticsImplementation.h"

namespace game {

class EditorAnalyticsSettings : public PlainAnalyticsSettings<EditorAnalyticsImplementation> {
    ENGINE_TYPE(EditorAnalyticsSettings, PlainAnalyticsSettings<EditorAnalyticsImplementation>)
};

}  // namespace game
