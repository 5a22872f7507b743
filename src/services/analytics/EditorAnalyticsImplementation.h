#pragma once

#include "services/analytics/IAnalyticsImplementation.h"

namespace game {

// The debug-log back end: writes every call it receives to the log.
class EditorAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void Initialize() override {}
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary) override;
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override;
};

}  // namespace game
