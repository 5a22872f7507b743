#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/sdk/AnalyticsParameters.h"

namespace engine {

// Who receives the attribution SDK's conversion callbacks; each gets the SDK's callback text.
struct AttributionReceiver {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

enum class DeepLinkStatus { Found = 0, NotFound = 1, Error = 2 };

struct DeepLinkEventArgs {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    std::string deepLinkValue;
};

// Stand-in for the attribution SDK: records what the game asks of it and hands the game whatever the test or the
// runner delivers, once the SDK has been started. Cleared by engine::Reset().
class AttributionSdk {
public:
    struct Record {
        std::vector<std::string> calls;
        std::vector<std::string> devKeys;
    };

    static void InitSDK(const std::string& devKey, const std::string& appId, AttributionReceiver receiver);
    static void StartSDK();
    static Event<const DeepLinkEventArgs&>& OnDeepLinkReceived();
    // The callback text is a JSON object; scalar members become values, nested ones their JSON text. Anything else
    // is logged and gives an empty dictionary.
    static AnalyticsParameters CallbackStringToDictionary(const std::string& text);

    static const Record& record();

    // The outside world's side, for tests and the runner.
    static void DeliverConversionData(const std::string& text, bool success);
    static void DeliverAppOpenAttribution(const std::string& text, bool success);
    static void DeliverDeepLink(const DeepLinkEventArgs& args);
};

}  // namespace engine
