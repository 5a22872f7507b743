#pragma once

#include "services/analytics/IAnalyticsImplementation.h"

namespace game {

// The back end over the analytics SDK, reached through AppMetrica's reporter. It ignores ad revenue.
class AppmetricaAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Appmetrica; }
    void Initialize() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary) override;
    void ForceSendAll() override;
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

}  // namespace game
