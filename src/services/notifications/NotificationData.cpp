/*
 * Copies the authored fields into a plain record and exposes them to the field visitor.
 */
#include "services/notifications/NotificationData.h"

namespace game {

// The values are matched by position, so their order must follow the declarations in
// NotificationInfo. Most are strings, and swapping two of them would still compile and put, say,
// the subtitle in the title.
NotificationInfo NotificationData::GetInfo() const {
    return NotificationInfo{notificationId, title,       subtitle,           body,        categoryIdentifier, data,
                            showBadge,      channelName, channelDescription, largeIconId, smallIconId};
}

void NotificationData::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("notificationId", notificationId);
    v("title", title);
    v("subtitle", subtitle);
    v("body", body);
    v("categoryIdentifier", categoryIdentifier);
    v("data", data);
    v("showBadge", showBadge);
    v("channelName", channelName);
    v("channelDescription", channelDescription);
    v("largeIconId", largeIconId);
    v("smallIconId", smallIconId);
}

}  // namespace game
