#pragma once

#include "services/analytics/IAnalyticsImplementation.h"

namespace game {

// The back end over the attribution SDK: it only starts the SDK; the SDK reports nothing of the game's.
class AppsflyerAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Appsflyer; }
    void Initialize() override;
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

}  // namespace game
