#pragma once

#include <string>

namespace game {

// One paid ad impression.
struct AnalyticsAdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;
    double Value = 0;
    // A country code.
    std::string Location;
    std::string Placement;

    // The debug log's form, one coloured line per field.
    std::string ToString() const;
};

}  // namespace game
