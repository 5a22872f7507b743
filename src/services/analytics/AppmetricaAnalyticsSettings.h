#pragma once

#include "services/analytics/AnalyticsSettingsBase.h"
#include "services/analytics/AppmetricaAnalyticsImplementation.h"

namespace game {

class AppmetricaAnalyticsSettings : public AnalyticsSettingsBase {
    ENGINE_TYPE(AppmetricaAnalyticsSettings, AnalyticsSettingsBase)

protected:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<AppmetricaAnalyticsImplementation>();
    }
};

}  // namespace game
