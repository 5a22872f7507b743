/*
 * Checks how analytics calls travel from the manager to its back ends and on to the analytics and
 * attribution SDKs. The manager hands an event to the back ends whose type shares a bit with the
 * event's mask, in list order. The first half uses recording back ends and compares the shared
 * call record; the second puts the game's own back ends over SDKs that record what they receive.
 * The list must be filled before the manager is first fetched, because fetching it initializes the
 * back ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetrica.h"
#include "services/analytics/AppmetricaAnalyticsSettings.h"
#include "services/analytics/AppsFlyerAnalytics.h"
#include "services/analytics/AppsflyerAnalyticsSettings.h"
#include "services/analytics/EditorAnalyticsSettings.h"
#include "services/analytics/RecordingAnalytics.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

class AnalyticsManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::Calls().clear();
    }


    // The manager as content authors it: a scene object named after it, found by the first Instance().
    static Ref<AnalyticsManager> Manager(std::vector<Ref<AnalyticsSettingsBase>> backEnds) {
        AnalyticsManager* manager = SceneObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        manager->_availableAnalytics = std::move(backEnds);
        return AnalyticsManager::Instance();
    }

    // Calls arrive in the order of this list, and the expected records in the tests follow it.
    static Ref<AnalyticsManager> RecordingManager() {
        return Manager({RecordingAnalytics("Editor", AnalyticsType::Editor), RecordingAnalytics("Appmetrica", AnalyticsType::Appmetrica),
                        RecordingAnalytics("Firebase", AnalyticsType::Firebase),
                        RecordingAnalytics("Appsflyer", AnalyticsType::Appsflyer)});
    }
};

// Appsflyer stands first in the list although the Appmetrica back end was asked for earlier, so
// the record proves that initialization follows the list. Implementation() returns the same object
// before and after, which means the manager uses the asset's back end and makes no second one.
TEST_F(AnalyticsManagerTest, InitializeMakesEachBackEndOnceAndInitializesItInListOrder) {
    Ref<AnalyticsSettingsBase> appmetrica = RecordingAnalytics("Appmetrica", AnalyticsType::Appmetrica);
    const std::shared_ptr<IAnalyticsImplementation> first = appmetrica->Implementation();
    EXPECT_EQ(appmetrica->Implementation(), first) << "one asset, one back end";

    Manager({RecordingAnalytics("Appsflyer", AnalyticsType::Appsflyer), appmetrica});
    EXPECT_EQ(test::TakeCalls(), (Calls{"Appsflyer.Initialize", "Appmetrica.Initialize"}));
    EXPECT_EQ(appmetrica->Implementation(), first);
}

// Types are bit masks. CustomEvents covers Appmetrica and Appsflyer but not Firebase, None matches
// nothing, and All reaches the four in the list. The same rule must hold for plain events, events
// with parameters and ad revenue, so each mask is tried with all three.
TEST_F(AnalyticsManagerTest, EachCallReachesTheBackEndsThatShareABitWithItsTypes) {
    Ref<AnalyticsManager> manager = RecordingManager();
    test::Calls().clear();
    struct Case {
        AnalyticsType types;
        Calls reached;
    };
    const Case cases[] = {
        {AnalyticsType::None, {}},
        {AnalyticsType::Editor, {"Editor"}},
        {AnalyticsType::Appmetrica, {"Appmetrica"}},
        {AnalyticsType::Firebase, {"Firebase"}},
        {AnalyticsType::Appsflyer, {"Appsflyer"}},
        {AnalyticsType::CustomEvents, {"Appmetrica", "Appsflyer"}},
        {AnalyticsType::Editor | AnalyticsType::Firebase, {"Editor", "Firebase"}},
        {AnalyticsType::All, {"Editor", "Appmetrica", "Firebase", "Appsflyer"}},
    };
    for (const Case& c : cases) {
        const int types = static_cast<int>(c.types);
        // Builds the expected record from the case: with Editor and Firebase reached, the call
        // "SendEvent(level_start)" becomes "Editor.SendEvent(level_start)" and then
        // "Firebase.SendEvent(level_start)". Taking the record empties it for the next call.
        auto expect = [&](const std::string& call) {
            Calls expected;
            for (const std::string& name : c.reached) expected.push_back(name + "." + call);
            EXPECT_EQ(test::TakeCalls(), expected) << "types " << types << ", " << call;
        };
        manager->SendEvent("level_start", c.types);
        expect("SendEvent(level_start)");
        manager->SendEvent("level_finish", AnalyticsParameters{{"result", "win"}, {"level_number", 3}}, c.types);
        expect("SendEvent(level_finish, {result=win,level_number=3})");
        AnalyticsAdRevenueInfo revenue;
        revenue.Placement = "get_money";
        manager->SendAdRevenue(revenue, c.types);
        expect("SendAdRevenue(get_money)");
    }
}

// A flush carries no type mask and goes to the whole list. Losing focus must flush just as the
// explicit call does, so both are held to the same expected record.
TEST_F(AnalyticsManagerTest, FlushesReachEveryBackEndOnForceAndOnFocusLost) {
    RecordingManager();
    test::Calls().clear();
    const Calls all{"Editor.ForceSendAll", "Appmetrica.ForceSendAll", "Firebase.ForceSendAll",
                    "Appsflyer.ForceSendAll"};
    AnalyticsManager::Instance()->ForceSendAllEvents();
    EXPECT_EQ(test::TakeCalls(), all);

    Engine().SetFocused(false);
    EXPECT_EQ(test::TakeCalls(), all);
    Engine().SetFocused(true);
    EXPECT_TRUE(test::TakeCalls().empty()) << "regaining focus flushes nothing";
}

// The back end made with true sends "inner" from within its own SendEvent. That nested send
// finishes before B receives "outer", so the walk over the list must survive being entered again.
// "inner" never arrives at B, so it is sent with a mask that leaves Appsflyer out.
TEST_F(AnalyticsManagerTest, AnEventSentFromInsideADispatchDoesNotDisturbIt) {
    Manager({RecordingAnalytics("A", AnalyticsType::Appmetrica, true), RecordingAnalytics("B", AnalyticsType::Appsflyer)});
    test::Calls().clear();
    AnalyticsManager::Instance()->SendEvent("outer", AnalyticsType::CustomEvents);
    EXPECT_EQ(test::TakeCalls(), (Calls{"A.SendEvent(outer)", "A.SendEvent(inner)", "B.SendEvent(outer)"}));
}

// An empty entry is reported with its index and skipped, and the back end after it still starts.
// After FreshEngine the test authors no manager at all; Instance() still gives one that takes
// calls and passes them to nobody.
TEST_F(AnalyticsManagerTest, AnEmptyListOrAnEmptyEntryIsHarmless) {
    ExpectErrors();
    Ref<AnalyticsManager> manager = Manager({nullptr, RecordingAnalytics("Appmetrica", AnalyticsType::Appmetrica)});
    EXPECT_EQ(log.Count(engine::LogType::Error, "entry 0 of _availableAnalytics is empty"), 1u);
    manager->SendEvent("level_start", AnalyticsType::All);
    EXPECT_EQ(test::TakeCalls(), (Calls{"Appmetrica.Initialize", "Appmetrica.SendEvent(level_start)"}));

    FreshEngine();
    AnalyticsManager::Instance()->SendEvent("level_start", AnalyticsType::All);
    AnalyticsManager::Instance()->ForceSendAllEvents();
    EXPECT_TRUE(test::TakeCalls().empty());
}

// The game's own back ends over the SDK stand-ins.
class AnalyticsBackEndsTest : public AnalyticsManagerTest {
protected:
    void SetUp() override {
        AnalyticsManagerTest::SetUp();
        AppMetrica* metrica = SceneObject::Create("AppMetrica")->AddComponent<AppMetrica>();
        // This key and the attribution key below share a word that the log is later searched for,
        // so one search covers both.
        metrica->ApiKey = "analytics-secret-key";
        metrica->SessionTimeoutSec = 30;
        metrica->Logs = true;
        AppsFlyerAnalytics* flyer = SceneObject::Create("AppsFlyerAnalytics")->AddComponent<AppsFlyerAnalytics>();
        flyer->data = DataAsset::Create<AppsFlyerAnalyticsData>();
        flyer->data->appsFlyerDevKey = "attribution-secret-key";
    }

    static Ref<AnalyticsManager> GameManager() {
        return Manager({DataAsset::Create<EditorAnalyticsSettings>(), DataAsset::Create<AppmetricaAnalyticsSettings>(),
                        DataAsset::Create<AppsflyerAnalyticsSettings>()});
    }

    static const engine::AnalyticsRecord& Sdk() { return AppMetrica::AppMetricaInstance().record(); }
};

// The custom-event mask also covers Appsflyer, yet the attribution SDK sees just its
// initialization and start: that back end forwards no game events. The revenue is addressed to
// Firebase, which is not in the game's list, so it leaves no call either.
TEST_F(AnalyticsBackEndsTest, GameEventsReachOnlyTheAnalyticsSdkInTheirOrder) {
    Ref<AnalyticsManager> manager = GameManager();
    // The session resumes one frame after activation. Without this step "ResumeSession" would be
    // missing from its place before the reported events.
    Step();
    const AnalyticsParameters parameters{{AnalyticsKeys::Levels::Parameters::Level, "Forest 3"},
                                         {AnalyticsKeys::Levels::Parameters::Number, 3},
                                         {AnalyticsKeys::Levels::Parameters::Progress, 0.75},
                                         {AnalyticsKeys::Levels::Parameters::Random, false}};
    manager->SendEvent(AnalyticsKeys::Levels::LevelStart, parameters, AnalyticsType::CustomEvents);
    manager->SendEvent(AnalyticsKeys::RateUs::RateUsEvent, AnalyticsType::CustomEvents);
    manager->SendAdRevenue(AnalyticsAdRevenueInfo{"unit", "USD", "network", 0.01, "DE", "get_money"},
                           AnalyticsType::Firebase);
    manager->ForceSendAllEvents();

    EXPECT_EQ(Sdk().calls, (Calls{"ActivateWithConfiguration", "ResumeSession", "ReportEvent(level_start)",
                                  "ReportEvent(rate_us)", "SendEventsBuffer"}));
    ASSERT_EQ(Sdk().events.size(), 2u);
    EXPECT_EQ(Sdk().events[0].parameters, parameters);
    EXPECT_FALSE(Sdk().events[1].parameters) << "no dictionary: the name alone";
    EXPECT_EQ(log.Count(engine::LogType::Log, "Send"), 0u) << "the debug back end is not selected";
    EXPECT_EQ(engine::AttributionSdk::record().calls, (Calls{"InitSDK", "StartSDK"}));
    EXPECT_EQ(engine::AttributionSdk::record().devKeys, Calls{"attribution-secret-key"});
    EXPECT_FALSE(log.Contains("secret")) << "keys are never logged";
}

TEST_F(AnalyticsBackEndsTest, TheDebugBackEndLogsWhatItIsSent) {
    Ref<AnalyticsManager> manager = GameManager();
    manager->SendEvent("level_start", AnalyticsType::Editor);
    manager->SendEvent("level_finish", AnalyticsParameters{{"result", "win"}, {"time", 12.5}, {"skin", std::nullopt}},
                       AnalyticsType::Editor);
    manager->SendAdRevenue(AnalyticsAdRevenueInfo{"unit-1", "USD", "network", 0.5, "DE", "get_money"},
                           AnalyticsType::Editor);
    std::vector<std::string> messages;
    for (const engine::LogEntry& entry : log.entries()) {
        if (entry.message.starts_with("Send")) messages.push_back(entry.message);
    }
    // Each parameter adds a line that ends in a line break, so an event without parameters has
    // none. A parameter with no value leaves the text after its colon blank. The revenue message
    // lists placement before location, the reverse of the order in which the struct is filled
    // above.
    EXPECT_EQ(messages, (Calls{
                            "Send event <color=red>level_start</color>",
                            "Send event <color=red>level_finish</color>\n<color=cyan>result : win</color>\n"
                            "<color=cyan>time : 12.5</color>\n<color=cyan>skin : </color>\n",
                            "Send <color=red>AdRevenue</color>\n<color=cyan>AdUnitIdentifier: unit-1</color>\n"
                            "<color=cyan>Currency: USD</color>\n<color=cyan>NetworkName: network</color>\n"
                            "<color=cyan>Value: 0.5</color>\n<color=cyan>Placement: get_money</color>\n"
                            "<color=cyan>Location: DE</color>",
                        }));
}

// The second InitializeSdk call must do nothing: there is one activation and one session resume,
// which comes a frame later and is not repeated in the three frames after it.
TEST_F(AnalyticsBackEndsTest, TheSdkIsActivatedOnceAndItsSessionResumesAFrameLater) {
    Ref<AppMetrica> metrica = AppMetrica::Instance();
    metrica->InitializeSdk();
    metrica->InitializeSdk();
    EXPECT_EQ(Sdk().calls, Calls{"ActivateWithConfiguration"});
    ASSERT_EQ(Sdk().activations.size(), 1u);
    const engine::AnalyticsConfig& config = Sdk().activations[0];
    EXPECT_EQ(config.apiKey, "analytics-secret-key");
    EXPECT_EQ(config.sessionTimeoutSeconds, 30u);
    EXPECT_TRUE(config.logs);
    EXPECT_FALSE(config.handleFirstActivationAsUpdate);
    EXPECT_TRUE(config.statisticsSending);
    EXPECT_FALSE(config.locationTracking);

    Step();
    EXPECT_EQ(Sdk().calls, (Calls{"ActivateWithConfiguration", "ResumeSession"}));
    Step(3);
    EXPECT_EQ(Sdk().calls.size(), 2u);
}

TEST_F(AnalyticsBackEndsTest, TheSessionFollowsThePauseStateOnceActivated) {
    Ref<AppMetrica> metrica = AppMetrica::Instance();
    Engine().SetPaused(true);
    Engine().SetPaused(false);
    EXPECT_TRUE(Sdk().calls.empty()) << "not activated yet";

    metrica->InitializeSdk();
    Step();
    const size_t before = Sdk().calls.size();
    // Five settings hold three changes: the repeated true and the repeated false report nothing,
    // which leaves pause, resume, pause.
    for (bool paused : {true, true, false, false, true}) Engine().SetPaused(paused);
    EXPECT_EQ(Calls(Sdk().calls.begin() + static_cast<long>(before), Sdk().calls.end()),
              (Calls{"PauseSession", "ResumeSession", "PauseSession"}));
}

// An exception is passed on when the SDK is activated, ExceptionsReporting is on and the reporter
// is enabled. Each switch is turned off while the other is on, so each is shown to stop the report
// by itself. Of the five exceptions two get through, and the plain logged error is not reported.
TEST_F(AnalyticsBackEndsTest, ExceptionsOfTheEngineAreReportedWhileEnabled) {
    ExpectErrors();
    Ref<AppMetrica> metrica = AppMetrica::Instance();
    Debug::LogException(std::runtime_error("before activation"), "Enemy");
    metrica->InitializeSdk();
    Debug::LogError("an error is not an exception");
    Debug::LogException(std::runtime_error("reported"), "Enemy");
    metrica->ExceptionsReporting = false;
    Debug::LogException(std::runtime_error("reporting off"));
    metrica->ExceptionsReporting = true;
    metrica->SetEnabled(false);
    Debug::LogException(std::runtime_error("disabled"));
    metrica->SetEnabled(true);
    Debug::LogException(std::runtime_error("enabled again"));

    ASSERT_EQ(Sdk().errors.size(), 2u);
    EXPECT_EQ(Sdk().errors[0].message, "runtime_error: reported");
    EXPECT_EQ(Sdk().errors[0].stackTrace, "in Enemy");
    EXPECT_EQ(Sdk().errors[1].message, "runtime_error: enabled again");
}

TEST_F(AnalyticsBackEndsTest, OffTheDeviceTheReporterSendsNothingOn) {
    for (auto [platform, sends] :
         {std::pair{engine::RuntimePlatform::Android, true}, std::pair{engine::RuntimePlatform::IPhonePlayer, false},
          std::pair{engine::RuntimePlatform::LinuxPlayer, false}}) {
        FreshEngine();
        // The platform has to be set before the first AppMetricaInstance() call, because the
        // reporter is made once and then kept. The fresh engine for each platform makes that first
        // call happen again.
        Engine().device().platform = platform;
        int sunk = 0;
        engine::AnalyticsSdkReporter::SetEventSink([&](const engine::AnalyticsEvent&) { ++sunk; });
        AppMetrica::AppMetricaInstance().ReportEvent("level_start");
        EXPECT_EQ(sunk, sends ? 1 : 0) << static_cast<int>(platform);
        EXPECT_EQ(Sdk().calls, Calls{"ReportEvent(level_start)"}) << "both record";
        EXPECT_EQ(&AppMetrica::AppMetricaInstance(), &AppMetrica::AppMetricaInstance()) << "made once";
    }
}

// Successful conversion data is parsed, giving 2 parameters from the JSON text; a failure still
// raises the event, with a single parameter. App-open attribution raises nothing either way, and a
// deep link is passed on only when its status is Found.
TEST_F(AnalyticsBackEndsTest, AttributionCallbacksRaiseTheStaticEvents) {
    std::vector<std::string> raised;
    AppsFlyerAnalytics::OnConversionDataFetch().Add(
        [&](const AnalyticsParameters& data) { raised.push_back("conversion " + std::to_string(data.size())); });
    AppsFlyerAnalytics::OnDeepLinkFetch().Add([&](const std::string& link) { raised.push_back("link " + link); });
    AppsFlyerAnalytics::Instance()->InitializeSdk();

    engine::AttributionSdk::DeliverConversionData(R"({"af_status":"Organic","clicks":1})", true);
    engine::AttributionSdk::DeliverConversionData("failed", false);
    engine::AttributionSdk::DeliverAppOpenAttribution(R"({"link":"x"})", true);
    engine::AttributionSdk::DeliverAppOpenAttribution("failed", false);
    engine::AttributionSdk::DeliverDeepLink({engine::DeepLinkStatus::Found, "game://shop"});
    engine::AttributionSdk::DeliverDeepLink({engine::DeepLinkStatus::NotFound, "game://none"});
    engine::AttributionSdk::DeliverDeepLink({engine::DeepLinkStatus::Error, "game://error"});
    EXPECT_EQ(raised, (Calls{"conversion 2", "conversion 1", "link game://shop"}));

    raised.clear();
    Destroy(AppsFlyerAnalytics::Instance()->sceneObject());
    // The step lets the destruction finish before the late deliveries. The handlers are still
    // subscribed to the static events then, so silence means that the starter itself no longer
    // passes anything on.
    Step();
    engine::AttributionSdk::DeliverConversionData(R"({"a":1})", true);
    engine::AttributionSdk::DeliverDeepLink({engine::DeepLinkStatus::Found, "game://late"});
    EXPECT_TRUE(raised.empty()) << "nothing reaches a destroyed starter";
}

// The developer key comes from the data asset, so without it the starter logs one error and
// returns before making any SDK call.
TEST_F(AnalyticsBackEndsTest, TheAttributionStarterNeedsItsData) {
    ExpectErrors();
    AppsFlyerAnalytics::Instance()->data = nullptr;
    AppsFlyerAnalytics::Instance()->InitializeSdk();
    EXPECT_EQ(log.Count(engine::LogType::Error, "no data asset"), 1u);
    EXPECT_TRUE(engine::AttributionSdk::record().calls.empty());
}

}  // namespace
}  // namespace game
