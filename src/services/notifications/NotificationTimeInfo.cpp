/*
 * Builds the timing record, raising the show count to at least one: 0 and -3 become 1, 5 stays 5.
 */
#include "services/notifications/NotificationTimeInfo.h"

#include <algorithm>

namespace game {

NotificationTimeInfo::NotificationTimeInfo(DateTime fireDate, int timesToShow, TimeSpan repeatInterval)
    : FireDate(fireDate), RepeatInterval(repeatInterval), TimesToShowCount(std::max(timesToShow, 1)) {}

}  // namespace game
