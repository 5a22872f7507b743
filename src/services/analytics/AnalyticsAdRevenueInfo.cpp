/*
 * Joins the fields of one paid impression into rich text with colour tags.
 */
#include "services/analytics/AnalyticsAdRevenueInfo.h"

#include <fmt/format.h>

namespace game {

std::string AnalyticsAdRevenueInfo::ToString() const {
    // The fmt call prints the shortest exact form, so 0.0125 stays as it is, where std::to_string
    // would give 0.012500.
    return "<color=cyan>AdUnitIdentifier: " + AdUnitIdentifier + "</color>\n<color=cyan>Currency: " + Currency +
           "</color>\n<color=cyan>NetworkName: " + NetworkName + "</color>\n" +
           fmt::format("<color=cyan>Value: {0}</color>\n", Value) + "<color=cyan>Placement: " + Placement +
           "</color>\n<color=cyan>Location: " + Location + "</color>";
}

}  // namespace game
