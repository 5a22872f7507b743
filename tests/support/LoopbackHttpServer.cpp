/*
 * Runs a real HTTP or HTTPS server inside the test process, so network code can be tried over a
 * socket. Both constructors end in Start, which binds a port and then accepts connections on a
 * second thread. Handlers run off the test's thread, so the request count is atomic and the
 * stopping flag is guarded by a mutex. StepUntil is the test's side of this: it keeps the engine's
 * frames going while an answer is on its way.
 */
#include "support/LoopbackHttpServer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>

#include "platform/core/Engine.h"

namespace test {

namespace {

struct Certificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    ~Certificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

// Fills in the key and certificate, which `out` then owns. Issuer and subject are the same name,
// which makes it self-signed, and signing comes last because the signature covers the fields set
// before it.
void MakeSelfSigned(Certificate& out) {
    out.key = EVP_RSA_gen(2048);
    out.cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(out.cert), 1);
    // Valid from a minute ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(out.cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(out.cert), 3600);
    X509_set_pubkey(out.cert, out.key);
    X509_NAME* name = X509_get_subject_name(out.cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(out.cert, name);
    X509_sign(out.cert, out.key, EVP_sha256());
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {
    Start();
}

LoopbackHttpServer::LoopbackHttpServer(SelfSignedTls) : tls_(true) {
    Certificate certificate;
    MakeSelfSigned(certificate);
    // The server takes its own references.
    server_ = std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key);
    Start();
}

void LoopbackHttpServer::Start() {
    // Runs before routing, so requests to paths without a handler are counted as well; Unhandled
    // lets the normal routing go on.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One request per connection, so stopping never waits for an idle keep-alive connection to time out.
    server_->set_keep_alive_max_count(1);
    // Bound on the calling thread, so the port is known to Url as soon as the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket listens from the bind on; this only waits for the accept loop, briefly.
    for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Set under the lock, or a stalled handler that has just tested the flag but isn't waiting
        // yet would miss the notification. Handlers are released before the join, which would
        // otherwise sit out their 10 s wait.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

void LoopbackHttpServer::Serve(const std::string& path, const std::string& text, int status) {
    // Text and status are captured by value because the handler outlives this call.
    server_->Get(path, [text, status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(text, "application/json");
    });
}

void LoopbackHttpServer::Stall(const std::string& path) {
    server_->Get(path, [this](const httplib::Request&, httplib::Response& response) {
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; });
        response.set_content("late", "text/plain");
    });
}

bool StepUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the time, so one that already holds steps no frame, and one
    // met by the last step still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Engine::Instance().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
