/*
 * Runs the shared text downloader and the typed lookup above it against a local HTTP server inside
 * the test process. A request for an address starts a download or joins the one under way, and the
 * callbacks are answered in later frames, which StepUntil runs. The received text, or an empty one
 * after a failure, is then kept by address and answers later requests at once. The typed lookup
 * turns that text into a record, or into the setting's default when the text does not read.
 * Callbacks append to a shared list, so the tests check order and count as well as content.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/network/RemoteManager.h"
#include "framework/core/network/RemoteUtils.h"
#include "platform/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"

namespace game {

// What the country lookup reads; a record of plain fields.
struct RemoteCountryInfo {
    // These initial values differ from the default that Settings() gives in all three fields, so a
    // result shows whether a member was missing from the text or the whole default was used.
    std::string country = "constructed";
    int version = 7;
    bool strict = false;

    // The names given here are the keys looked up in the JSON text, so renaming one changes which
    // texts read into the record.
    void VisitFields(FieldVisitor& v) {
        v("country", country);
        v("version", version);
        v("strict", strict);
    }
    bool operator==(const RemoteCountryInfo&) const = default;
};

class RemoteCountrySettings : public RemoteSettingsBase<RemoteCountryInfo> {
    ENGINE_TYPE(RemoteCountrySettings, RemoteSettingsBase<RemoteCountryInfo>)
};

namespace {

using engine::NetworkReachability;
using test::StepUntil;

class RemoteManagerTest : public test::EngineTest {
protected:
    // Tags each answer with its waiter, so an empty text shows up as "a:" and can be told from no
    // answer at all. The callback holds a pointer to the fixture and must not run after it is
    // gone.
    RemoteManager::Callback Record(const std::string& who) {
        return [this, who](const std::string& text) { answers.push_back(who + ":" + text); };
    }

    Ref<RemoteCountrySettings> Settings(const std::string& uri) {
        Ref<RemoteCountrySettings> settings = DataAsset::Create<RemoteCountrySettings>();
        settings->uri = uri;
        settings->defaultValue = RemoteCountryInfo{"default", 0, true};
        return settings;
    }

    test::LoopbackHttpServer server;
    std::vector<std::string> answers;
};

TEST_F(RemoteManagerTest, ThreeWaitersShareOneDownload) {
    server.Serve("/country", "DE");
    Ref<RemoteManager> manager = RemoteManager::Instance();
    manager->GetRemoteInfo(server.Url("/country"), Record("a"));
    // A request without a callback is allowed. It adds no answer, which is why four requests give
    // three entries.
    manager->GetRemoteInfo(server.Url("/country"), nullptr);
    manager->GetRemoteInfo(server.Url("/country"), Record("b"));
    manager->GetRemoteInfo(server.Url("/country"), Record("c"));
    // Nothing may be answered inside the call while the download is still to come; the waiters are
    // served from a later frame.
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"a:DE", "b:DE", "c:DE"}));
    EXPECT_TRUE(manager->requestUris.empty());

    // The text is already kept, so the callback runs before GetRemoteInfo returns and no frame is
    // stepped. The request count stays at 1.
    manager->GetRemoteInfo(server.Url("/country"), Record("later"));
    EXPECT_EQ(answers.back(), "later:DE") << "from memory, at once";
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteManagerTest, OfflineAnswersEmptyAtOnceAndIsNotRemembered) {
    server.Serve("/country", "FR");
    Engine().device().internetReachability = NetworkReachability::NotReachable;
    RemoteManager::Instance()->GetRemoteInfo(server.Url("/country"), Record("offline"));
    EXPECT_EQ(answers, std::vector<std::string>{"offline:"});
    EXPECT_TRUE(log.Contains("offline"));

    // The same address is asked again once a network is there. Had the offline answer been kept,
    // this would give "online:" instead of "online:FR".
    Engine().device().internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    RemoteManager::Instance()->GetRemoteInfo(server.Url("/country"), Record("online"));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"offline:", "online:FR"}));
    // One request in total shows that the offline call never reached the server.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteManagerTest, AFailedDownloadIsAnEmptyTextForTheRestOfTheRun) {
    // The error page has a body that would parse, so an empty answer shows that the 404 status
    // decides and the body is dropped.
    server.Serve("/missing", R"({"country":"from an error page"})", 404);
    server.Stall("/stall");
    // Shortens the wait for the stalled address, which would otherwise hold the test until the
    // usual time limit. It must be set before the requests start.
    engine::WebRequest::DefaultLimits().timeoutSeconds = 0.2;
    const std::string refused = "file:///etc/passwd";
    for (const std::string& uri : {server.Url("/missing"), server.Url("/stall"), refused}) {
        answers.clear();
        log.Clear();
        RemoteManager::Instance()->GetRemoteInfo(uri, Record("first"));
        RemoteManager::Instance()->GetRemoteInfo(uri, Record("second"));
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; })) << uri;
        // The failure is remembered as an empty text, so this third request is answered at once
        // and adds no second warning.
        RemoteManager::Instance()->GetRemoteInfo(uri, Record("later"));
        EXPECT_EQ(answers, (std::vector<std::string>{"first:", "second:", "later:"})) << uri;
        EXPECT_EQ(log.Count(engine::LogType::Warning, "download of " + uri + " failed"), 1u) << uri;
    }
    // Three addresses were tried but only the two on the server count; the file address fails
    // without a request to it.
    EXPECT_EQ(server.requests(), 2) << "each address was asked once";
}

TEST_F(RemoteManagerTest, AWaiterThatThrowsDoesNotKeepTheTextFromTheOthers) {
    ExpectErrors();
    server.Serve("/country", "IT");
    RemoteManager::Instance()->GetRemoteInfo(server.Url("/country"), Record("a"));
    RemoteManager::Instance()->GetRemoteInfo(server.Url("/country"),
                                             [](const std::string&) { throw std::runtime_error("waiter broke"); });
    RemoteManager::Instance()->GetRemoteInfo(server.Url("/country"), Record("c"));
    // Two answers are enough, since the throwing waiter sits between the others and records
    // nothing. The one after it must still be served.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"a:IT", "c:IT"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "waiter broke"), 1u);
}

TEST_F(RemoteManagerTest, TextsReadIntoTheSettingOrGiveItsDefault) {
    const RemoteCountryInfo fallback{"default", 0, true};
    struct Case {
        const char* text;
        RemoteCountryInfo expected;
        bool logged;
    };
    // A text either reads as a whole or gives the whole default. {"version":1.5} does not fit the
    // integer, so country becomes "default" too and does not stay "constructed". An unknown member
    // such as "extra" is ignored, and an empty text gives the default without a warning.
    const Case cases[] = {
        {R"({"country":"ES","version":2,"strict":true})", {"ES", 2, true}, false},
        {R"({"country":"PT"})", {"PT", 7, false}, false},  // missing members keep the record's initial values
        {R"({"country":"NL","extra":[1,2]})", {"NL", 7, false}, false},
        {"", fallback, false},  // offline or a failed download
        {R"({"country":"PL","version":"two"})", fallback, true},
        {R"({"version":1.5})", fallback, true},
        {R"(["country"])", fallback, true},
        {"42", fallback, true},
        {"<html>error</html>", fallback, true},
        {R"({"country":)", fallback, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The distance of the case from the start of the array gives each one its own address, so
        // no text kept for an earlier case is found again.
        const std::string uri = "https://example.com/" + std::to_string(&c - cases);
        // Putting the text straight into the store makes the lookup answer during the call, with
        // no server or frames. That is why exactly one result is expected right after it.
        RemoteManager::Instance()->downloadedUris[uri] = c.text;
        std::vector<RemoteCountryInfo> got;
        RemoteUtils::GetRemoteInfo<RemoteCountryInfo>(Settings(uri),
                                                      [&](const RemoteCountryInfo& info) { got.push_back(info); });
        ASSERT_EQ(got.size(), 1u) << c.text;
        EXPECT_EQ(got[0], c.expected) << c.text;
        EXPECT_EQ(log.Count(engine::LogType::Warning, "does not read as its setting"), c.logged ? 1u : 0u) << c.text;
    }
}

TEST_F(RemoteManagerTest, EveryWaiterGetsTheDefaultWhenTheTextIsNotJson) {
    server.Serve("/country", "<html>maintenance</html>");
    Ref<RemoteCountrySettings> settings = Settings(server.Url("/country"));
    std::vector<std::string> got;
    for (int i = 0; i < 3; ++i) {
        RemoteUtils::GetRemoteInfo<RemoteCountryInfo>(
            settings, [&](const RemoteCountryInfo& info) { got.push_back(info.country); });
    }
    // Destroyed while the download is still open, so the answer can't read the default from the
    // asset any more.
    Destroy(settings);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<std::string>{"default", "default", "default"}))
        << "the asset's values were kept for the answer";
    // Each waiter reads the text for itself, so one bad text with three waiters gives three
    // warnings.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "does not read as its setting"), 3u);
}

}  // namespace
}  // namespace game
