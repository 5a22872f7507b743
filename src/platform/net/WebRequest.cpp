/*
 * Downloads over HTTP with one libcurl multi handle, which a task posted to the engine polls.
 * Get() makes a request and hands it to the driver, which refuses it or begins its first hop. Each
 * poll moves the transfers on, turns an ended one into a result or its next redirect hop, and
 * completes the finished requests last. A refused request also completes from a poll and not
 * inside Get(), so its caller holds the pointer by then. The driver's lists share ownership of the
 * requests, because libcurl keeps raw pointers into them.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

// A steady clock, so changing the system's time does not move a deadline. A reading only means
// something when compared with another one.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Address {
    std::string scheme;
    std::string host;
};

// libcurl's own parser, so the check and the transfer agree on what the address is.
bool ParseAddress(std::string_view url, Address& out) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    const std::string text(url);
    // A NUL inside the text would cut the C string short, and the address checked would not be the
    // whole one given. With flags of 0 an address without a scheme fails as well.
    bool ok = text.find('\0') == std::string::npos && curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    for (auto [part, target] : {std::pair{CURLUPART_SCHEME, &out.scheme}, std::pair{CURLUPART_HOST, &out.host}}) {
        char* value = nullptr;
        // After a failure the && skips the lookup, so value stays null and the target string is
        // left alone.
        ok = ok && curl_url_get(parsed, part, &value, 0) == CURLUE_OK;
        if (value) {
            *target = value;
            curl_free(value);
        }
    }
    curl_url_cleanup(parsed);
    return ok;
}

bool IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

// Owns the multi handle and the transfers under way. Driven by a task posted to the next frame while any transfer
// is under way, so it costs nothing when the game downloads nothing.
class WebRequestDriver {
    // libcurl may write up to CURL_ERROR_SIZE bytes into this buffer, whose size is a plain number
    // in a header that does not include curl.
    static_assert(sizeof(WebRequest::curlError_) >= CURL_ERROR_SIZE);

public:
    static WebRequestDriver& Instance() {
        static WebRequestDriver driver;
        return driver;
    }

    void Start(const std::shared_ptr<WebRequest>& request) {
        if (!WebRequest::IsAllowedAddress(request->url_)) {
            request->error_ = "address not allowed (only https, or http to the loopback address)";
            request->result_ = WebRequestResult::NotAllowed;
            // Kept until the next poll, which completes it with the error set here.
            refused_.push_back(request);
        } else {
            // Set once for the whole request; each hop then gets only the time that is left.
            request->deadline_ = WallSeconds() + request->limits_.timeoutSeconds;
            request->easy_ = curl_easy_init();
            if (!request->easy_) {
                request->error_ = "libcurl could not make a transfer";
                request->result_ = WebRequestResult::ConnectionError;
                refused_.push_back(request);
            } else {
                BeginHop(*request, request->url_);
                active_.push_back(request);
            }
        }
        SchedulePoll();
    }

    // Drops every transfer without completing it: what a reset of the engine asks for.
    void Clear() {
        // The handles go before the lists let go of the requests, since each handle points at its
        // request's buffers.
        for (const auto& request : active_) EndTransfer(*request);
        active_.clear();
        refused_.clear();
        // Left true, this would keep SchedulePoll from posting again if the task already posted
        // never ran.
        pollPosted_ = false;
    }

private:
    WebRequestDriver() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        ResetHooks::Add([this] { Clear(); });
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const size_t bytes = size * count;
        // Checked here and not only against Content-Length, so chunked answers are capped too.
        if (request->text_.size() + bytes > request->limits_.maxBytes) {
            // Returning fewer bytes than were offered makes libcurl abort with a write error, and
            // this flag tells Finish that the cap was the cause. With a cap of 1000 and 900 bytes
            // held, a chunk of 200 is refused whole.
            request->overCap_ = true;
            return 0;
        }
        request->text_.append(data, bytes);
        return bytes;
    }

    // Sets up the easy handle for one address and adds it to the multi handle. The handle must not
    // be in the multi handle at that point, so Finish takes it out before a redirect. The url has
    // passed IsAllowedAddress in Start or Finish; it is parsed again here for its scheme and host.
    void BeginHop(WebRequest& request, const std::string& url) {
        CURL* easy = static_cast<CURL*>(request.easy_);
        Address address;
        ParseAddress(url, address);
        const bool loopback = IsLoopbackHost(address.host);
        request.hopUrl_ = url;
        // Drops the body of a redirect answer, so the text and its cap start afresh with each hop.
        request.text_.clear();
        // libcurl reads a time-out of 0 as no limit, so a hop begun at or past the deadline still
        // gets 1 ms. With a 10 second limit and 4 seconds used, the hop gets 6000 ms.
        const double remaining = std::max(0.001, request.deadline_ - WallSeconds());
        curl_easy_setopt(easy, CURLOPT_URL, request.hopUrl_.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, address.scheme == "http" ? "http" : "https");
        // Redirects are followed here, one checked hop at a time, not by libcurl.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals, which act on the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining * 1000.0 + 0.5));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits_.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestDriver::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        // Poll reads this pointer back to find the request that a finished handle belongs to.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
        // Emptied because libcurl may fail without writing a message; Finish then uses the general
        // text for the code.
        request.curlError_[0] = '\0';
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError_);
        // The loopback never goes through a proxy of the environment; other hops use the environment's (a redirect
        // reuses the handle, so this is set on every hop).
        curl_easy_setopt(easy, CURLOPT_PROXY, loopback ? "" : nullptr);
        curl_multi_add_handle(multi_, easy);
    }

    void EndTransfer(WebRequest& request) {
        // A null handle marks a transfer that has ended, so a second call does nothing. The handle
        // has to leave the multi handle before it is cleaned up.
        if (!request.easy_) return;
        curl_multi_remove_handle(multi_, static_cast<CURL*>(request.easy_));
        curl_easy_cleanup(static_cast<CURL*>(request.easy_));
        request.easy_ = nullptr;
    }

    // True when the transfer goes on to a redirect target.
    bool Finish(WebRequest& request, CURLcode code) {
        CURL* easy = static_cast<CURL*>(request.easy_);
        // Read before any branch, so a failed request reports its status too.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request.responseCode_);
        const long status = request.responseCode_;
        if (code == CURLE_OK && status >= 300 && status < 400) {
            char* target = nullptr;
            // libcurl gives the target as an absolute URL even when the server sent a relative
            // one. A 3xx answer without a target, such as 304, falls through and ends as a
            // protocol error.
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
            if (target) {
                // With a limit of 5, five redirects are followed and the sixth fails.
                if (request.redirects_ >= request.limits_.maxRedirects) {
                    Fail(request, WebRequestResult::ProtocolError, "too many redirects");
                } else if (!WebRequest::IsAllowedAddress(target)) {
                    Fail(request, WebRequestResult::NotAllowed,
                         "redirect to an address not allowed (only https, or http to the loopback address)");
                } else {
                    // The target string belongs to the easy handle, which BeginHop sets up anew,
                    // so it is copied first.
                    const std::string next = target;
                    ++request.redirects_;
                    curl_multi_remove_handle(multi_, easy);
                    BeginHop(request, next);
                    return true;
                }
                return false;
            }
        }
        if (code == CURLE_OK && status >= 200 && status < 300) {
            request.result_ = WebRequestResult::Success;
        } else if (code == CURLE_OK) {
            Fail(request, WebRequestResult::ProtocolError, "HTTP " + std::to_string(status));
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            Fail(request, WebRequestResult::TimedOut, "timed out");
        } else if (request.overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
            // Reached in two ways: Write refused a chunk, or libcurl itself found the answer over
            // the size limit.
            Fail(request, WebRequestResult::TooLarge,
                 "answer larger than " + std::to_string(request.limits_.maxBytes) + " bytes");
        } else {
            Fail(request, WebRequestResult::ConnectionError,
                 request.curlError_[0] ? std::string(request.curlError_) : std::string(curl_easy_strerror(code)));
        }
        return false;
    }

    static void Fail(WebRequest& request, WebRequestResult result, std::string error) {
        request.result_ = result;
        request.error_ = std::move(error);
        // Drops what had arrived, so half a body or the page of an error answer is not taken for a
        // result.
        request.text_.clear();
    }

    void SchedulePoll() {
        // One posted task serves all transfers, so several starts before a poll post only once.
        if (pollPosted_) return;
        pollPosted_ = true;
        Engine::Instance().Post([this] { Poll(); });
    }

    void Poll() {
        // Cleared first, so that the call below, or a Start from a completion callback, can post
        // the next poll.
        pollPosted_ = false;
        std::vector<std::shared_ptr<WebRequest>> done = std::move(refused_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        refused_.clear();
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [finished](const auto& request) { return request.get() == finished; });
            if (it == active_.end()) continue;
            // True means the request went on to a redirect and stays in active_. The message is
            // not read after this call, because taking the handle out of the multi handle ends its
            // validity.
            if (Finish(**it, message->data.result)) continue;
            EndTransfer(**it);
            // Moved to done before the erase, which keeps the request alive until it has
            // completed.
            done.push_back(std::move(*it));
            active_.erase(it);
        }
        if (!active_.empty()) SchedulePoll();
        // Last: a completion callback may start the next download.
        for (const auto& request : done) request->Complete();
    }

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;
    std::vector<std::shared_ptr<WebRequest>> refused_;
    bool pollPosted_ = false;
};

namespace {

WebRequestLimits& Limits() {
    static WebRequestLimits limits;
    // The initializer of a static runs once, so one hook is added however often this is called.
    static const bool registered = (ResetHooks::Add([] { limits = WebRequestLimits{}; }), true);
    (void)registered;
    return limits;
}

}  // namespace

WebRequest::WebRequest(std::string url, const WebRequestLimits& limits) : url_(std::move(url)), limits_(limits) {}

WebRequest::~WebRequest() = default;

WebRequestLimits& WebRequest::DefaultLimits() {
    return Limits();
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The request copies the limits, so changing the defaults later does not affect a download
    // under way.
    return Get(std::move(url), DefaultLimits());
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, const WebRequestLimits& limits) {
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), limits));
    WebRequestDriver::Instance().Start(request);
    return request;
}

bool WebRequest::IsAllowedAddress(std::string_view url) {
    Address address;
    if (!ParseAddress(url, address)) return false;
    return address.scheme == "https" || (address.scheme == "http" && IsLoopbackHost(address.host));
}

}  // namespace engine
