/*
 * Defines the calls a back end must answer, so that callers can treat them all alike. Type gives
 * the flags matched against the requested types, and a back end with no use for a call overrides
 * it with an empty body.
 */
#pragma once

#include <string>

#include "platform/sdk/AnalyticsParameters.h"
#include "services/analytics/AnalyticsAdRevenueInfo.h"
#include "services/analytics/AnalyticsType.h"

namespace game {

using engine::AnalyticsParameters;
using engine::AnalyticsValue;

// One analytics back end.
class IAnalyticsImplementation {
public:
    virtual ~IAnalyticsImplementation() = default;

    virtual AnalyticsType Type() const = 0;
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& dictionary) = 0;
    virtual void ForceSendAll() = 0;
    virtual void SendAdRevenue(const AnalyticsAdRevenueInfo& info) = 0;
};

}  // namespace game
