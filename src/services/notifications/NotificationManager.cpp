/*
 * Connects the game to a registrar that it creates in Awake and owns. Requests go down with the
 * category id resolved to its record, and push reports come back up through the manager's own two
 * events. Requests made before Awake only log a warning. The first manager to wake is remembered
 * in a static record that a reset clears.
 */
#include "services/notifications/NotificationManager.h"

#include "platform/core/ResetHooks.h"
#include "services/notifications/MockNotificationRegistrar.h"

namespace game {

namespace {

// The first manager created; once set it stays (a destroyed one reads as null), until the engine is reset.
struct FirstManager {
    Ref<NotificationManager> instance;
    // Kept apart from the reference, because a destroyed manager reads as null and a later one
    // would otherwise take its place.
    bool set = false;
};

FirstManager& First() {
    static FirstManager first;
    static const bool registered = (engine::ResetHooks::Add([] { first = FirstManager{}; }), true);
    (void)registered;
    return first;
}

}  // namespace

Ref<NotificationManager> NotificationManager::I() {
    return First().instance;
}

void NotificationManager::Awake() {
    if (FirstManager& first = First(); !first.set) {
        first.instance = this;
        first.set = true;
    }
    dataProvider.Initialize();
    _notificationRegistrar = CreateRegistrar();
    // Both handlers are added before Initialize because the mock raises its events inside that
    // call, and only to listeners already there. Whoever subscribes to the manager after Awake
    // misses those first reports.
    _notificationRegistrar->AppLaunchFromPushDetected().Add(this, &NotificationManager::OnAppLaunchFromPush);
    _notificationRegistrar->RuntimePushDetected().Add(this, &NotificationManager::OnRuntimePush);
    _notificationRegistrar->Initialize();
}

void NotificationManager::OnDestroy() {
    // Null if Awake never ran, in which case there is nothing to unsubscribe or dispose.
    if (!_notificationRegistrar) return;
    _notificationRegistrar->AppLaunchFromPushDetected().Remove(this, &NotificationManager::OnAppLaunchFromPush);
    _notificationRegistrar->RuntimePushDetected().Remove(this, &NotificationManager::OnRuntimePush);
    _notificationRegistrar->Dispose();
}

void NotificationManager::OnApplicationFocus(bool focus) {
    if (_notificationRegistrar) _notificationRegistrar->OnApplicationFocused(focus);
}

// A subclass can override this to supply another registrar. It is called from Awake, not from a
// constructor, so the override is the one that runs.
std::unique_ptr<INotificationRegistrar> NotificationManager::CreateRegistrar() const {
    return std::make_unique<MockNotificationRegistrar>();
}

// The public requests go through here, and each passes its own name for the warning. Callers must
// test the result, as the warning does not stop them.
INotificationRegistrar* NotificationManager::Registrar(const char* call) const {
    if (!_notificationRegistrar)
        Debug::LogWarning(std::string("NotificationManager '") + name() + "': " + call +
                          " before the manager was created; nothing done");
    return _notificationRegistrar.get();
}

void NotificationManager::RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo) {
    // An unknown category is not stopped here: the provider warns and the registrar receives the
    // empty record.
    if (INotificationRegistrar* registrar = Registrar("RegisterNotification"))
        registrar->RegisterNotification(dataProvider.GetNotificationInfo(categoryId), timeInfo);
}

void NotificationManager::ClearPushCategoryData(const std::string& categoryId) {
    if (INotificationRegistrar* registrar = Registrar("ClearPushCategoryData")) registrar->ResetCategory(categoryId);
}

void NotificationManager::CheckAppLaunchFromPush() {
    if (INotificationRegistrar* registrar = Registrar("CheckAppLaunchFromPush")) registrar->CheckAppLaunchFromPush();
}

void NotificationManager::OnAppLaunchFromPush(const std::string& categoryId, const std::string& data) {
    _appLaunchFromPushDetected.Invoke(categoryId, data);
}

void NotificationManager::OnRuntimePush(const std::string& categoryId, const std::string& data) {
    _runtimePushDetected.Invoke(categoryId, data);
}

void NotificationManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("dataProvider", dataProvider);
}

}  // namespace game
