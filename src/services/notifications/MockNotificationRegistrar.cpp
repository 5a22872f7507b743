/*
 * Raises both push events once with empty texts at Initialize and logs an error for every
 * registration. An event without listeners is skipped, so subscribers must be added before
 * Initialize.
 */
#include "services/notifications/MockNotificationRegistrar.h"

namespace game {

void MockNotificationRegistrar::Initialize() {
    if (!_appLaunchFromPushDetected.empty()) _appLaunchFromPushDetected.Invoke("", "");
    if (!_runtimePushDetected.empty()) _runtimePushDetected.Invoke("", "");
}

void MockNotificationRegistrar::RegisterNotification(const NotificationInfo&, const NotificationTimeInfo&) {
    Debug::LogError("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID");
}

}  // namespace game
