/*
 * Keeps one process-wide state holding the call record, the game's receiver, the started flag and
 * the deep-link event. The game registers through InitSDK and opens delivery with StartSDK; the
 * Deliver functions then pass text or links on to it. Separately, callback text is parsed into
 * analytics parameters, with unusable input ending as an empty dictionary.
 */
#include "platform/sdk/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

struct State {
    AttributionSdk::Record record;
    AttributionReceiver receiver;
    bool started = false;
    Event<const DeepLinkEventArgs&> deepLinkReceived;
};

State& Sdk() {
    static State state;
    // The hook assigns a fresh State, so a reset also drops the receiver and the deep-link
    // subscribers and closes delivery until the next StartSDK.
    static const bool registered = (ResetHooks::Add([] { state = State{}; }), true);
    (void)registered;
    return state;
}

// A copy: the callback may initialise the SDK again and replace its receiver.
void Call(std::function<void(const std::string&)> callback, const std::string& text) {
    // Text that arrives before the start is dropped, not kept for later, and a callback left unset
    // is skipped.
    if (Sdk().started && callback) callback(text);
}

// Integers outside the int range fall through to double: 2147483647 stays an int, 2147483648
// becomes a double, and -5 takes the signed branch. Arrays and objects reach the last line, so
// [1,2] becomes the string "[1,2]".
AnalyticsValue ToValue(const nlohmann::ordered_json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_null()) return std::nullopt;
    if (json.is_string()) return json.get<std::string>();
    // Positive integers parse as unsigned; either kind becomes an int when it fits.
    if (json.is_number_unsigned() && json.get<unsigned long long>() <= std::numeric_limits<int>::max())
        return static_cast<int>(json.get<unsigned long long>());
    if (json.is_number_integer() && !json.is_number_unsigned() &&
        json.get<long long>() >= std::numeric_limits<int>::min() &&
        json.get<long long>() <= std::numeric_limits<int>::max())
        return static_cast<int>(json.get<long long>());
    if (json.is_number()) return json.get<double>();
    return json.dump();
}

// Callback texts are flat; a member nested deeper than this would cost unbounded stack as it is written back to text.
constexpr int kMaxDepth = 64;
// A type of its own, so the catch below takes the depth limit and no other exception.
struct TooDeep {};

}  // namespace

// The started flag is left alone: after a second call the new receiver gets deliveries without
// another StartSDK.
void AttributionSdk::InitSDK(const std::string& devKey, const std::string& /*appId*/, AttributionReceiver receiver) {
    State& sdk = Sdk();
    sdk.record.calls.emplace_back("InitSDK");
    sdk.record.devKeys.push_back(devKey);
    sdk.receiver = std::move(receiver);
}

void AttributionSdk::StartSDK() {
    Sdk().record.calls.emplace_back("StartSDK");
    Sdk().started = true;
}

Event<const DeepLinkEventArgs&>& AttributionSdk::OnDeepLinkReceived() {
    return Sdk().deepLinkReceived;
}

AnalyticsParameters AttributionSdk::CallbackStringToDictionary(const std::string& text) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(
            text,
            [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
                // Throwing abandons the parse at once, while returning false would only discard
                // the value and read on.
                if (depth > kMaxDepth) throw TooDeep{};
                return true;
            },
            false);
    } catch (const TooDeep&) {
        // Null is not an object, so text nested too deeply takes the same path as malformed text,
        // which the parser, with its exceptions switched off, returns as a discarded value.
        json = nullptr;
    }
    AnalyticsParameters dictionary;
    if (!json.is_object()) {
        Debug::LogWarning("AttributionSdk: the callback text is not a JSON object; read as empty");
        return dictionary;
    }
    // The ordered JSON type keeps members as they stand in the text, and Set carries that order
    // into the dictionary.
    for (const auto& [key, value] : json.items()) dictionary.Set(key, ToValue(value));
    return dictionary;
}

const AttributionSdk::Record& AttributionSdk::record() {
    return Sdk().record;
}

void AttributionSdk::DeliverConversionData(const std::string& text, bool success) {
    const AttributionReceiver& receiver = Sdk().receiver;
    Call(success ? receiver.onConversionDataSuccess : receiver.onConversionDataFail, text);
}

void AttributionSdk::DeliverAppOpenAttribution(const std::string& text, bool success) {
    const AttributionReceiver& receiver = Sdk().receiver;
    Call(success ? receiver.onAppOpenAttribution : receiver.onAppOpenAttributionFailure, text);
}

void AttributionSdk::DeliverDeepLink(const DeepLinkEventArgs& args) {
    // Deep links go through the event rather than Call, so the started check is repeated here.
    if (Sdk().started) Sdk().deepLinkReceived.Invoke(args);
}

}  // namespace engine
