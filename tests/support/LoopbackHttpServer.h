#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace test {

// An HTTP server on 127.0.0.1 at a free port, on its own thread, for the network tests. Nothing else is ever
// contacted. Handlers are added before the first request; every request is counted.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    // Over TLS, with a fresh self-signed certificate for 127.0.0.1 that no client trusts.
    struct SelfSignedTls {};
    explicit LoopbackHttpServer(SelfSignedTls);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return *server_; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path ("https://" for the TLS server).
    std::string Url(const std::string& path) const;
    int requests() const { return requests_.load(); }

    // Answers `path` with the text and status.
    void Serve(const std::string& path, const std::string& text, int status = 200);
    // Holds the answer to `path` until the server stops (at most 10 s), as a server that stalls.
    void Stall(const std::string& path);

private:
    void Start();

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

// Steps frames until the condition holds or `seconds` of wall-clock time have passed; false on the time-out.
bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

}  // namespace test
