/*
 * Turns the level record into the parameters of the finish event, with progress written as text.
 */
#include "framework/core/statistics/CurrentLevelAnalyticsInfo.h"

#include <cmath>

namespace game {

void CurrentLevelAnalyticsInfo::AppendFinishParameters(engine::AnalyticsParameters& parameters) const {
    AppendLevelParameters(parameters);
    parameters.Set("progress", ProgressText(Progress));
    parameters.Set("time", PlayTime);
    parameters.Set("result", Result);
}

// 0.125 gives 12.5 percent and so "13"; 12.5 gives "1,250".
std::string CurrentLevelAnalyticsInfo::ProgressText(float progress) {
    const double percent = static_cast<double>(progress) * 100.0;
    if (std::isnan(percent)) return "NaN";
    if (std::isinf(percent)) return percent > 0 ? "Infinity" : "-Infinity";
    // std::round is half away from zero, as the "N0" format.
    const double rounded = std::round(percent);
    // Digits are taken without the sign, so a minus is never counted when placing separators.
    const std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    std::string text = rounded < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three, but not in front.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace game
