/*
 * Covers the path of analytics data from typed parameters through reporters to an event sink or a
 * log file, and the opposite path from attribution callback text back to parameters. A reporter
 * records what it was asked to do, which lets the tests compare calls and events even where
 * nothing is sent on. The event log writes while it exists, so its lifetime decides which events
 * reach the file. The attribution SDK passes data to its receiver only after InitSDK and StartSDK.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsEventLog.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/sdk/AttributionSdk.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

class AnalyticsSdkTest : public test::EngineTest {};

TEST_F(AnalyticsSdkTest, ParametersKeepTheirOrderAndTheirKinds) {
    AnalyticsParameters parameters{{"zeta", 1}, {"alpha", "text"}, {"mid", true}, {"none", std::nullopt}};
    // Setting an existing key replaces the value and may change its kind, here from text to a
    // number, without moving the key to the end.
    parameters.Set("alpha", 2.5);
    // A null character pointer is accepted and stored as an empty optional string, the same as a
    // null value.
    parameters.Set("last", static_cast<const char*>(nullptr));

    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "none", "last"}))
        << "a replaced value keeps its place";
    EXPECT_EQ(parameters.Find("alpha")->value(), AnalyticsValue::Storage(2.5));
    // C++ prefers converting a character pointer to bool over building a std::string from it, so a
    // literal would silently become true if the value type had no handling for it.
    EXPECT_EQ(AnalyticsValue("yes").value(), AnalyticsValue::Storage(std::optional<std::string>("yes")))
        << "a string literal is a string, not a bool";
    EXPECT_EQ(parameters.Find("last")->value(), AnalyticsValue::Storage(std::optional<std::string>()));
    EXPECT_EQ(parameters.Find("missing"), nullptr);

    EXPECT_EQ(AnalyticsValue(true).ToString(), "True");
    EXPECT_EQ(AnalyticsValue(false).ToString(), "False");
    EXPECT_EQ(AnalyticsValue(-3).ToString(), "-3");
    EXPECT_EQ(AnalyticsValue(0.25).ToString(), "0.25");
    EXPECT_EQ(AnalyticsValue(std::nullopt).ToString(), "");
}

TEST_F(AnalyticsSdkTest, OnlyTheDeviceReporterSendsEventsOn) {
    std::vector<std::string> sunk;
    // The sink is set on the class, not on one reporter, so it receives the events of the device
    // reporter created afterwards.
    AnalyticsSdkReporter::SetEventSink([&](const AnalyticsEvent& event) { sunk.push_back(event.name); });
    AnalyticsSdkReporter device;
    NullAnalyticsReporter nothing;
    for (AnalyticsReporter* reporter :
         {static_cast<AnalyticsReporter*>(&device), static_cast<AnalyticsReporter*>(&nothing)}) {
        // Both reporters run the same calls through the base interface and must keep equal
        // records. They differ only in what reaches the sink.
        reporter->ReportEvent("a");
        reporter->ReportEvent("b", AnalyticsParameters{{"k", 1}});
        reporter->SendEventsBuffer();
        EXPECT_EQ(reporter->record().calls,
                  (std::vector<std::string>{"ReportEvent(a)", "ReportEvent(b)", "SendEventsBuffer"}));
        ASSERT_EQ(reporter->record().events.size(), 2u);
        // An event reported without parameters keeps them absent, which is distinct from an empty
        // set.
        EXPECT_FALSE(reporter->record().events[0].parameters);
        EXPECT_EQ(reporter->record().events[1].parameters, (AnalyticsParameters{{"k", 1}}));
    }
    // Four events were reported in total, but only the two from the device reporter arrive.
    EXPECT_EQ(sunk, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnalyticsSdkTest, TheEventLogWritesOneLinePerEventInOrder) {
    test::TempDirectory directory("analytics");
    {
        // The log lives in its own block, so the file is closed and complete before it is read
        // below.
        AnalyticsEventLog eventLog(directory.path());
        ASSERT_TRUE(eventLog.isOpen());
        AnalyticsSdkReporter reporter;
        // Two frames of 1/60 s give the "frame":2 and the time 0.0333… expected in both lines.
        Step(2);
        reporter.ReportEvent("level_start", AnalyticsParameters{{"level_number", 3},
                                                                {"level_name", "Forest"},
                                                                {"win", false},
                                                                {"progress", 0.5},
                                                                {"skin", std::nullopt},
                                                                {"bad", std::nan("")}});
        reporter.ReportEvent("rate_us");
    }
    // Reported after the log is gone, this event must not add a third line.
    AnalyticsSdkReporter().ReportEvent("after the log closed");

    std::ifstream file(directory.path() / AnalyticsEventLog::FileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // Members keep the order in which they were given. JSON has no NaN, so that value is written
    // as the string "NaN", while an empty value becomes null.
    EXPECT_EQ(lines[0], R"({"name":"level_start","parameters":{"level_number":3,"level_name":"Forest","win":false,)"
                        R"("progress":0.5,"skin":null,"bad":"NaN"},"frame":2,"time":0.03333333333333333})");
    EXPECT_EQ(lines[1], R"({"name":"rate_us","parameters":null,"frame":2,"time":0.03333333333333333})");
}

TEST_F(AnalyticsSdkTest, AttributionCallbackTextsBecomeDictionaries) {
    // Values keep their kinds where possible. 10000000000 does not fit in a 32-bit integer and
    // arrives as the double 1e10, and a nested object is kept as its JSON text because parameters
    // are flat.
    EXPECT_EQ(AttributionSdk::CallbackStringToDictionary(
                  R"({"af_status":"Organic","is_first_launch":true,"clicks":2,"cost":0.5,"media":null,)"
                  R"("big":10000000000,"nested":{"a":1}})"),
              (AnalyticsParameters{{"af_status", "Organic"},
                                   {"is_first_launch", true},
                                   {"clicks", 2},
                                   {"cost", 0.5},
                                   {"media", std::nullopt},
                                   {"big", 1e10},
                                   {"nested", R"({"a":1})"}}));
    // A member nested past any use would cost unbounded stack as it is written back to text.
    const std::string deep = "{\"a\":" + std::string(1000000, '[') + std::string(1000000, ']') + "}";
    for (const std::string& bad : {std::string(), std::string("not json"), std::string("[1,2]"),
                                   std::string("\"text\""), std::string("{\"a\":"), deep}) {
        // The log is emptied in each round so that the count of 1 belongs to the current input
        // alone.
        log.Clear();
        // The message shows just the first 12 characters, since the deep input is over two million
        // characters long.
        EXPECT_TRUE(AttributionSdk::CallbackStringToDictionary(bad).empty()) << bad.substr(0, 12);
        EXPECT_EQ(log.Count(LogType::Warning, "not a JSON object"), 1u) << bad.substr(0, 12);
    }
}

TEST_F(AnalyticsSdkTest, TheAttributionSdkDeliversOnlyOnceStarted) {
    std::vector<std::string> received;
    AttributionReceiver receiver;
    receiver.onConversionDataSuccess = [&](const std::string& text) { received.push_back("success " + text); };
    receiver.onConversionDataFail = [&](const std::string& text) { received.push_back("fail " + text); };
    receiver.onAppOpenAttribution = [&](const std::string& text) { received.push_back("open " + text); };
    receiver.onAppOpenAttributionFailure = [&](const std::string& text) { received.push_back("open fail " + text); };
    // The receiver holds one callback for each result, and each adds its own prefix, so the list
    // shows which one ran. Deep links use a separate event and need their own listener.
    AttributionSdk::InitSDK("dev-key", "", receiver);
    AttributionSdk::OnDeepLinkReceived().Add(
        [&](const DeepLinkEventArgs& args) { received.push_back("deep link " + args.deepLinkValue); });
    // Deliveries before StartSDK are dropped, not held back: neither of these two turns up in the
    // list compared after the start.
    AttributionSdk::DeliverConversionData("{}", true);
    AttributionSdk::DeliverDeepLink({DeepLinkStatus::Found, "early"});
    EXPECT_TRUE(received.empty());

    AttributionSdk::StartSDK();
    // The flag selects the callback: true goes to the success handler and false to the failure
    // handler.
    AttributionSdk::DeliverConversionData("1", true);
    AttributionSdk::DeliverConversionData("2", false);
    AttributionSdk::DeliverAppOpenAttribution("3", true);
    AttributionSdk::DeliverAppOpenAttribution("4", false);
    AttributionSdk::DeliverDeepLink({DeepLinkStatus::Found, "game://level"});
    EXPECT_EQ(received,
              (std::vector<std::string>{"success 1", "fail 2", "open 3", "open fail 4", "deep link game://level"}));
    // The record lists the calls made by the game. The deliveries that the test simulates leave no
    // entry in it.
    EXPECT_EQ(AttributionSdk::record().calls, (std::vector<std::string>{"InitSDK", "StartSDK"}));
    EXPECT_EQ(AttributionSdk::record().devKeys, (std::vector<std::string>{"dev-key"}));
}

}  // namespace
}  // namespace engine
