#pragma once

#include <string>

#include "framework/Prelude.h"
#include "services/notifications/NotificationInfo.h"
#include "services/notifications/NotificationTimeInfo.h"

namespace game {

// What schedules local notifications on a platform, and reports a launch from one or one received while running
// (arguments: category id, data).
class INotificationRegistrar {
public:
    using PushEvent = Event<const std::string&, const std::string&>;

    virtual ~INotificationRegistrar() = default;

    virtual PushEvent& AppLaunchFromPushDetected() = 0;
    virtual PushEvent& RuntimePushDetected() = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) = 0;
    virtual void ResetCategory(const std::string& categoryId) = 0;
    virtual void OnApplicationFocused(bool focus) = 0;
    virtual void CheckAppLaunchFromPush() = 0;
};

}  // namespace game
