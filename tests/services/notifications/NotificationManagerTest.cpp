/*
 * Drives a notification manager through a recording registrar and checks what passes between the
 * two. The usual path is to make a manager on an inactive object with its category list, attach
 * listeners if needed, then activate the object, which runs the creation step. What the registrar
 * and the listeners see lands in one ordered list of strings, so a single comparison checks
 * content, number and order. Two tests stand apart: one checks the limits of the show count, the
 * other boots the game's own scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/startup/Boot.h"
#include "services/notifications/NotificationManager.h"
#include "support/Calls.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game {

// A registrar that writes every call it gets to test::Calls().
class RecordingNotificationRegistrar final : public INotificationRegistrar {
public:
    // Hands out the field itself, so a test that invokes launch or runtime reaches the handlers
    // the manager attached. Neither getter writes to the call list, so fetching the events leaves
    // no entry in the expected lists.
    PushEvent& AppLaunchFromPushDetected() override { return launch; }
    PushEvent& RuntimePushDetected() override { return runtime; }
    void Initialize() override { Record("initialize"); }
    // Counts the handlers still attached to both events at this moment. The manager has to detach
    // its own before disposing the registrar for the count to be 0.
    void Dispose() override { Record("dispose, listeners " + std::to_string(launch.count() + runtime.count())); }
    void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) override {
        Record("register '" + info.Title + "' x" + std::to_string(timeInfo.TimesToShowCount));
        registered.push_back(info);
    }
    void ResetCategory(const std::string& categoryId) override { Record("reset " + categoryId); }
    void OnApplicationFocused(bool focus) override { Record(focus ? "focus" : "blur"); }
    void CheckAppLaunchFromPush() override { Record("check"); }

    PushEvent launch;
    PushEvent runtime;
    std::vector<NotificationInfo> registered;

private:
    static void Record(const std::string& call) { test::Calls().push_back(call); }
};

class RecordingNotificationManager final : public NotificationManager {
    ENGINE_TYPE(RecordingNotificationManager, NotificationManager)

public:
    // Null until the creation step asks for a registrar, so activate the object before using it.
    // It does not own the registrar and dangles once the owner releases it.
    RecordingNotificationRegistrar* registrar = nullptr;

protected:
    std::unique_ptr<INotificationRegistrar> CreateRegistrar() const override {
        auto made = std::make_unique<RecordingNotificationRegistrar>();
        // The override is const like the base method, yet the test needs the pointer, hence the
        // cast. The pointer is taken before the return gives ownership away.
        const_cast<RecordingNotificationManager*>(this)->registrar = made.get();
        return made;
    }
};

namespace {

class NotificationManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is static and outlives each test, so it is emptied after the base set-up, just
        // before the test body.
        test::Calls().clear();
    }

    static Ref<NotificationData> Category(const std::string& id, const std::string& title) {
        Ref<NotificationData> data = DataAsset::Create<NotificationData>();
        data->categoryIdentifier = id;
        data->title = title;
        return data;
    }

    // The manager made on an inactive object, so a test can listen before its creation step.
    template <class M>
    static M* Made(std::vector<Ref<NotificationData>> categories) {
        Ref<SceneObject> object = SceneObject::Create("Notifications");
        object->SetActive(false);
        M* manager = object->AddComponent<M>();
        // Set before activation, because the creation step checks these entries and builds
        // LocalCategoriesInfo from them.
        manager->dataProvider.localCategories = std::move(categories);
        return manager;
    }

    static void Listen(NotificationManager& manager) {
        manager.AppLaunchFromPushDetected().Add([](const std::string& id, const std::string& data) {
            test::Calls().push_back("launch '" + id + "' '" + data + "'");
        });
        manager.RuntimePushDetected().Add([](const std::string& id, const std::string& data) {
            test::Calls().push_back("runtime '" + id + "' '" + data + "'");
        });
    }

    static NotificationTimeInfo Soon() {
        return NotificationTimeInfo(engine::Clock::UtcNow().AddHours(1), 1, TimeSpan::Zero);
    }
};

TEST_F(NotificationManagerTest, CreationReportsEachPushEventOnceWithEmptyTexts) {
    auto* manager = Made<NotificationManager>({});
    Listen(*manager);
    manager->sceneObject().SetActive(true);
    // Several frames pass, so that a report repeated in a later one would appear as an extra
    // entry.
    Step(3);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"launch '' ''", "runtime '' ''"}));
}

TEST_F(NotificationManagerTest, RegistrationPassesTheFirstRecordOfTheCategoryAndTheTime) {
    Ref<NotificationData> full = Category("daily", "First");
    full->notificationId = "n1";
    full->subtitle = "sub";
    full->body = "body";
    full->data = "payload";
    full->showBadge = true;
    full->channelName = "channel";
    full->channelDescription = "about";
    full->largeIconId = "large";
    full->smallIconId = "small";
    // Two records share the id "daily" and the lookup takes the first, so "Second" must not
    // appear. The texts in the full record all differ, so two swapped fields would fail the
    // comparison below.
    auto* manager = Made<RecordingNotificationManager>({full, Category("daily", "Second"), Category("weekly", "W")});
    manager->sceneObject().SetActive(true);
    manager->RegisterNotification("daily", NotificationTimeInfo(engine::Clock::UtcNow(), 3, TimeSpan::FromDays(1)));
    manager->RegisterNotification("weekly", Soon());
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"initialize", "register 'First' x3", "register 'W' x1"}));
    EXPECT_EQ(manager->registrar->registered.front(),
              (NotificationInfo{"n1", "First", "sub", "body", "daily", "payload", true, "channel", "about", "large",
                                "small"}));
}

TEST_F(NotificationManagerTest, AnUnknownCategoryWarnsAndTheEmptyRecordIsStillPassed) {
    auto* manager = Made<RecordingNotificationManager>({Category("daily", "First")});
    manager->sceneObject().SetActive(true);
    // No record has this id, yet the registrar is still called, with a default-made record. A
    // registrar must therefore cope with empty texts.
    manager->RegisterNotification("monthly", Soon());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Trying to find category: monthly that doesn't exist in config"), 1u);
    ASSERT_EQ(manager->registrar->registered.size(), 1u);
    EXPECT_EQ(manager->registrar->registered.front(), NotificationInfo{});
}

TEST_F(NotificationManagerTest, EveryRegistrationThroughTheMockLogsItsErrorAndSchedulesNothing) {
    ExpectErrors();
    auto* manager = Made<NotificationManager>({Category("daily", "First")});
    manager->sceneObject().SetActive(true);
    manager->RegisterNotification("daily", Soon());
    // The same call twice must give two errors: the message belongs to each registration, not to
    // the manager's first one.
    manager->RegisterNotification("daily", Soon());
    EXPECT_EQ(log.Count(engine::LogType::Error, "NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"), 2u);
}

TEST_F(NotificationManagerTest, TheTimesToShowAreAtLeastOne) {
    // Values below 1 become 1 and the others stay: -3 gives 1, 5 gives 5. The int limits check
    // that this holds at both ends of the range.
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {INT_MIN, 1}, {1, 1}, {5, 5}, {INT_MAX, INT_MAX}};
    for (const auto& [given, kept] : cases) {
        EXPECT_EQ(NotificationTimeInfo(DateTime::MinValue, given, TimeSpan::Zero).TimesToShowCount, kept) << given;
    }
}

TEST_F(NotificationManagerTest, FocusCategoryResetAndLaunchCheckReachTheRegistrar) {
    auto* manager = Made<RecordingNotificationManager>({});
    manager->sceneObject().SetActive(true);
    Engine().SetFocused(false);
    Engine().SetFocused(true);
    manager->ClearPushCategoryData("daily");
    manager->CheckAppLaunchFromPush();
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"initialize", "blur", "focus", "reset daily", "check"}));
}

TEST_F(NotificationManagerTest, PushReportsArePassedOnUntilTheManagerIsDestroyed) {
    auto* manager = Made<RecordingNotificationManager>({});
    Listen(*manager);
    manager->sceneObject().SetActive(true);
    // Invoked on the registrar's events but heard on the manager's, so the texts must pass through
    // the manager's forwarding. The two events carry different texts, so a crossed connection
    // would show.
    manager->registrar->runtime.Invoke("daily", "payload");
    manager->registrar->launch.Invoke("weekly", "");
    Destroy(&manager->sceneObject());
    // The frame lets the destroy take effect before the calls are read. The manager and registrar
    // pointers must not be used after it.
    Step();
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"initialize", "runtime 'daily' 'payload'",
                                                           "launch 'weekly' ''", "dispose, listeners 0"}));
}

TEST_F(NotificationManagerTest, TheFirstManagerCreatedStaysIUntilTheEngineIsReset) {
    auto* first = Made<NotificationManager>({});
    auto* second = Made<NotificationManager>({});
    // Activation decides, not construction: the second manager is activated first and so becomes
    // I().
    second->sceneObject().SetActive(true);
    first->sceneObject().SetActive(true);
    EXPECT_EQ(NotificationManager::I(), second);
    Destroy(&second->sceneObject());
    Step();
    Made<NotificationManager>({})->sceneObject().SetActive(true);
    // The destroyed manager reads as null, yet its place still counts as taken, so the newcomer is
    // not stored. Only the reset below frees it.
    EXPECT_EQ(NotificationManager::I(), nullptr) << "a later manager does not replace it";
    engine::Reset();
    EXPECT_EQ(NotificationManager::I(), nullptr);
    auto* afterReset = Made<NotificationManager>({});
    afterReset->sceneObject().SetActive(true);
    EXPECT_EQ(NotificationManager::I(), afterReset);
}

TEST_F(NotificationManagerTest, AnEmptyCategoryEntryIsAContentErrorAndLeftOut) {
    ExpectErrors();
    // The null sits at index 1, the number the error names. It is dropped without stopping the
    // rest, so three entries give two records and "weekly", after the gap, is still found.
    auto* manager = Made<RecordingNotificationManager>({Category("daily", "First"), nullptr, Category("weekly", "W")});
    manager->sceneObject().SetActive(true);
    EXPECT_EQ(log.Count(engine::LogType::Error, "localCategories[1] is empty"), 1u);
    EXPECT_EQ(manager->dataProvider.LocalCategoriesInfo.size(), 2u);
    manager->RegisterNotification("weekly", Soon());
    EXPECT_EQ(manager->registrar->registered.front().Title, "W");
}

TEST_F(NotificationManagerTest, TheGamesMainSceneHoldsTwoCategoriesAndStartsCleanly) {
    test::TempDirectory data{"notifications-data"};
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, data.path()));
    Step(60);
    Ref<NotificationManager> manager = NotificationManager::I();
    ASSERT_TRUE(manager);
    const auto& categories = manager->dataProvider.LocalCategoriesInfo;
    ASSERT_EQ(categories.size(), 2u);
    // The lookup takes the first record with a matching id, so equal ids would make the second
    // category unreachable.
    EXPECT_NE(categories[0].CategoryIdentifier, categories[1].CategoryIdentifier);
    for (const NotificationInfo& category : categories) {
        EXPECT_FALSE(category.NotificationId.empty());
        EXPECT_FALSE(category.Title.empty());
        EXPECT_FALSE(category.Body.empty());
    }
}

}  // namespace
}  // namespace game
