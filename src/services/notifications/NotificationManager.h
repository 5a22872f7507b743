#pragma once

#include <memory>
#include <string>

#include "framework/Prelude.h"
#include "services/notifications/INotificationRegistrar.h"
#include "services/notifications/NotificationDataProvider.h"
#include "services/notifications/NotificationTimeInfo.h"

namespace game {

// The game's face of local notifications: categories authored as data assets, looked up by id and handed with a
// time to the platform's registrar, whose push reports it passes on. Content places it; nothing in the game calls
// it yet. At creation it builds the category records, makes its registrar and starts it (the mock reports no
// push: each event once with empty texts). The first manager created is I() for the run; later ones work but do
// not replace it.
class NotificationManager : public Behaviour {
    ENGINE_TYPE(NotificationManager, Behaviour)

public:
    using PushEvent = INotificationRegistrar::PushEvent;

    static Ref<NotificationManager> I();

    void RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo);
    void ClearPushCategoryData(const std::string& categoryId);
    void CheckAppLaunchFromPush();

    // Category id and data, passed on from the registrar.
    PushEvent& AppLaunchFromPushDetected() { return _appLaunchFromPushDetected; }
    PushEvent& RuntimePushDetected() { return _runtimePushDetected; }

    void VisitFields(FieldVisitor& v) override;

    NotificationDataProvider dataProvider;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    // The platform's registrar; this game has only the mock.
    virtual std::unique_ptr<INotificationRegistrar> CreateRegistrar() const;

private:
    void OnAppLaunchFromPush(const std::string& categoryId, const std::string& data);
    void OnRuntimePush(const std::string& categoryId, const std::string& data);
    // Null before creation, with a warning naming the call.
    INotificationRegistrar* Registrar(const char* call) const;

    std::unique_ptr<INotificationRegistrar> _notificationRegistrar;
    PushEvent _appLaunchFromPushDetected;
    PushEvent _runtimePushDetected;
};

}  // namespace game
