#pragma once

#include "framework/Prelude.h"

namespace game {

// When a notification fires, how often it comes back and how many times it is shown (at least once).
struct NotificationTimeInfo {
    NotificationTimeInfo(DateTime fireDate, int timesToShow, TimeSpan repeatInterval);

    DateTime FireDate;
    TimeSpan RepeatInterval;
    int TimesToShowCount = 1;
};

}  // namespace game
