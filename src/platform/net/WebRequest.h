#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"

namespace engine {

enum class WebRequestResult { InProgress, Success, ProtocolError, ConnectionError, TimedOut, TooLarge, NotAllowed };

// Bounds of one download. The time-out is wall-clock for the whole transfer, redirects included, so a simulated
// clock that runs fast cannot cut a real answer short.
struct WebRequestLimits {
    double timeoutSeconds = 10;
    size_t maxBytes = size_t{1} << 20;
    int maxRedirects = 5;
};

// An HTTP GET of a text on libcurl's multi interface, driven at the start of every frame on the main thread (no
// threads). Only https is allowed, and plain http to the loopback address; every redirect is checked by the same
// rule and libcurl is held to those two protocols, so an address from content can never read a local file.
// Certificates are checked. A failure of any kind (refused address, transport error, time-out, a body over the cap,
// an answer outside 2xx) completes with an empty text and a reason in error().
class WebRequest final : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url, const WebRequestLimits& limits);

    // The limits Get(url) uses; tests shorten them. Back to the defaults on engine::Reset().
    static WebRequestLimits& DefaultLimits();
    static bool IsAllowedAddress(std::string_view url);

    const std::string& url() const { return url_; }
    WebRequestResult result() const { return result_; }
    bool succeeded() const { return result_ == WebRequestResult::Success; }
    // The HTTP status of the last answer; 0 when none came.
    long responseCode() const { return responseCode_; }
    // The body of a 2xx answer; empty for every failure.
    const std::string& text() const { return text_; }
    const std::string& error() const { return error_; }

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() override;

private:
    friend class WebRequestDriver;
    WebRequest(std::string url, const WebRequestLimits& limits);

    std::string url_;
    WebRequestLimits limits_;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
    // Transfer state, owned by the driver.
    void* easy_ = nullptr;
    std::string hopUrl_;
    int redirects_ = 0;
    bool overCap_ = false;
    double deadline_ = 0;
    char curlError_[256] = {};  // CURL_ERROR_SIZE
};

}  // namespace engine
