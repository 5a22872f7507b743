/*
 * Starts downloads against an HTTP server on the loopback and steps the engine's frames until each
 * request reports done, then checks its result, status, text and error. The fixture's server plays
 * the remote side: a test first registers the paths it needs, then asks for them by the address
 * the server hands out. A request makes progress in frames, so one that is started but never
 * stepped stays unfinished. The cases cover success, the kinds of failure, the limits on time,
 * size and redirects, the addresses allowed, and a reset of the engine in mid-transfer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"

namespace engine {
namespace {

using test::LoopbackHttpServer;
using test::StepUntil;

class WebRequestTest : public test::EngineTest {
protected:
    // Steps frames until the request is done. The check inside does not end the test, so on a hang
    // the request still comes back, unfinished, and the caller's own checks fail as well.
    std::shared_ptr<WebRequest> Fetch(const std::string& url, const WebRequestLimits& limits = {}) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(url, limits);
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); })) << url;
        return request;
    }

    LoopbackHttpServer server;
};

TEST_F(WebRequestTest, DownloadsATextOverTheFrames) {
    server.Serve("/settings", R"({"country":"DE"})");
    std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url("/settings"));
    EXPECT_FALSE(request->isDone()) << "completes in a frame, never inside the call";

    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), R"({"country":"DE"})");
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(WebRequestTest, EveryFailureCompletesWithAnEmptyText) {
    server.Serve("/missing", "<html>not found</html>", 404);
    server.Serve("/broken", "<html>server error</html>", 500);
    // 2000 bytes against a limit of 1000, sent with a status of 200: the result is TooLarge
    // although the server answered well.
    server.Serve("/large", std::string(2000, 'x'));
    server.server().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        // No Content-Length: only the write callback can stop it.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(500, 'y');
            // Four chunks of 500 bytes pass the limit of 1000 without any header having told the
            // size.
            for (int i = 0; i < 4; ++i) sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    server.Stall("/stall");
    int closedPort = 0;
    {
        // This second server lives only to the end of the block. Its port number outlives it,
        // which gives the refused case an address with no server of this test behind it.
        LoopbackHttpServer gone;
        closedPort = gone.port();
    }

    WebRequestLimits limits;
    limits.maxBytes = 1000;
    struct Case {
        std::string url;
        WebRequestResult result;
        // 0 where no HTTP answer arrived (stalled, refused, failed handshake). An answer cut off
        // for its size keeps the 200 it began with.
        long status;
    };
    const Case cases[] = {
        {server.Url("/missing"), WebRequestResult::ProtocolError, 404},
        {server.Url("/broken"), WebRequestResult::ProtocolError, 500},
        {server.Url("/large"), WebRequestResult::TooLarge, 200},
        {server.Url("/chunked"), WebRequestResult::TooLarge, 200},
        {server.Url("/stall"), WebRequestResult::TimedOut, 0},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/refused", WebRequestResult::ConnectionError, 0},
        // TLS against a plain server: the handshake fails.
        {"https://127.0.0.1:" + std::to_string(server.port()) + "/missing", WebRequestResult::ConnectionError, 0},
    };
    for (const Case& c : cases) {
        // Only the stalled answer waits for the time-out; the others get time to fail as themselves on a busy machine.
        limits.timeoutSeconds = c.result == WebRequestResult::TimedOut ? 0.3 : 10;
        std::shared_ptr<WebRequest> request = Fetch(c.url, limits);
        EXPECT_EQ(request->result(), c.result) << c.url << ": " << request->error();
        EXPECT_EQ(request->responseCode(), c.status) << c.url;
        // The error pages of /missing and /broken have bodies, and the large answers had begun to
        // arrive, yet none of it may show up as text: a caller that parses the text without
        // looking at the result gets nothing to parse.
        EXPECT_EQ(request->text(), "") << c.url;
        EXPECT_FALSE(request->error().empty()) << c.url;
    }
}

TEST_F(WebRequestTest, TheTimeOutIsWallClockNotTheGameClock) {
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        response.set_content("slow but fine", "text/plain");
    });
    // The answer takes 0.3 s of real time, far less than the limit of 5 s, while six frames
    // already carry the game clock past 5. A time-out counted in game time would end this request
    // early.
    clock().SetFrameDelta(1.0);  // every frame a simulated second

    WebRequestLimits limits;
    limits.timeoutSeconds = 5;
    std::shared_ptr<WebRequest> request = Fetch(server.Url("/slow"), limits);
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    // Guards the test itself: had fewer simulated seconds gone by, the success above would prove
    // nothing about which clock is used.
    EXPECT_GT(Time::realtimeSinceStartupAsDouble(), limits.timeoutSeconds) << "the game clock ran past the time-out";
}

TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
    // A server of its own with a self-signed certificate, which no authority vouches for; the
    // fixture's server speaks plain HTTP.
    LoopbackHttpServer tls{LoopbackHttpServer::SelfSignedTls{}};
    tls.Serve("/settings", "must not be read");
    std::shared_ptr<WebRequest> request = Fetch(tls.Url("/settings"));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(tls.requests(), 0) << "nothing was asked over the untrusted connection";
}

TEST_F(WebRequestTest, OnlyHttpsAndPlainHttpToTheLoopbackAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/settings.json", true},
        {"HTTPS://example.com/", true},
        {"http://127.0.0.1:8080/settings", true},
        {"http://localhost/settings", true},
        {"http://[::1]:9000/", true},
        {"http://example.com/settings", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://10.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},
        {"gopher://127.0.0.1/", false},
        {"/etc/passwd", false},
        {"", false},
        {"not an address", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebRequest::IsAllowedAddress(c.url), c.allowed) << c.url;

    // A refused address takes the same road as a transfer: Get returns a request that is not done,
    // and the next frame completes it. Callers can so rely on completion never happening inside
    // the call.
    std::shared_ptr<WebRequest> request = WebRequest::Get("file:///etc/passwd");
    EXPECT_FALSE(request->isDone());
    Step();
    EXPECT_EQ(request->result(), WebRequestResult::NotAllowed);
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToAllowedAddresses) {
    server.Serve("/target", "moved here");
    server.server().Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(server.Url("/target"));
    });
    server.server().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/passwd");
    });
    server.server().Get("/to-plain-outside", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("http://example.com/settings");
    });
    // The location is relative, so it resolves to the same server and leads back here each time.
    server.server().Get("/loop",
                        [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });

    std::shared_ptr<WebRequest> moved = Fetch(server.Url("/moved"));
    EXPECT_EQ(moved->result(), WebRequestResult::Success);
    EXPECT_EQ(moved->text(), "moved here");

    for (const char* path : {"/to-file", "/to-plain-outside"}) {
        std::shared_ptr<WebRequest> refused = Fetch(server.Url(path));
        EXPECT_EQ(refused->result(), WebRequestResult::NotAllowed) << path;
        EXPECT_EQ(refused->text(), "") << path;
    }

    // The redirects above already added to the server's count, so the loop is measured as a
    // difference.
    const int before = server.requests();
    WebRequestLimits limits;
    limits.maxRedirects = 3;
    std::shared_ptr<WebRequest> loop = Fetch(server.Url("/loop"), limits);
    // With a limit of 3, the answer to the fourth request is one more redirect, which is not
    // followed and ends the request as a ProtocolError.
    EXPECT_EQ(loop->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(server.requests() - before, 4) << "the first request and three redirects";
}

TEST_F(WebRequestTest, AResetDropsTransfersUnderWay) {
    server.Stall("/stall");
    std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url("/stall"));
    // One frame first, so that the reset meets a transfer under way and not one just asked for.
    Step();
    engine::Reset();
    EXPECT_FALSE(request->isDone());
    // The caller's pointer keeps the request alive past the reset, but it never completes: code
    // waiting on isDone() across a reset would wait forever.
    Step(3);
    EXPECT_FALSE(request->isDone()) << "nothing polls it any more";
}

}  // namespace
}  // namespace engine
