#pragma once

#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/AppsflyerAnalyticsImplementation.h"

namespace game {

class AppsflyerAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(AppsflyerAnalyticsSettings, AnalyticsSettingsBase)

protected:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<AppsflyerAnalyticsImplementation>();
    }
};

}  // namespace game
