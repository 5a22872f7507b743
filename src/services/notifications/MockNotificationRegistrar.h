#pragma once

#include "services/notifications/INotificationRegistrar.h"

namespace game {

// The registrar of a platform without local notifications: it schedules nothing, and says so at every
// registration.
class MockNotificationRegistrar final : public INotificationRegistrar {
public:
    PushEvent& AppLaunchFromPushDetected() override { return _appLaunchFromPushDetected; }
    PushEvent& RuntimePushDetected() override { return _runtimePushDetected; }
    // Reports no push: each event once with an empty category and data, to whoever listens.
    void Initialize() override;
    void Dispose() override {}
    void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) override;
    void ResetCategory(const std::string&) override {}
    void OnApplicationFocused(bool) override {}
    void CheckAppLaunchFromPush() override {}

private:
    PushEvent _appLaunchFromPushDetected;
    PushEvent _runtimePushDetected;
};

}  // namespace game
