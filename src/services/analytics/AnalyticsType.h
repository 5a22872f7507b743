#pragma once

namespace game {

// Back ends, as flags: a back end receives a call when its type and the requested types share a bit.
enum class AnalyticsType : int {
    None = 0,
    Editor = 1,
    Appmetrica = 2,
    Firebase = 4,
    Appsflyer = 8,
    CustomEvents = 10,
    All = -1,
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool SharesBit(AnalyticsType a, AnalyticsType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

}  // namespace game
