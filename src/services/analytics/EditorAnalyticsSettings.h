#pragma once

#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/EditorAnalyticsImplementation.h"

namespace game {

class EditorAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(EditorAnalyticsSettings, AnalyticsSettingsBase)

protected:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<EditorAnalyticsImplementation>();
    }
};

}  // namespace game
