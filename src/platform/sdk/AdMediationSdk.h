#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"

namespace engine {

// What the SDK tells about one ad: its unit, the network that served it, the placement and the revenue of a paid
// impression (-1 when the network reports none).
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = -1;
};

enum class AdBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// The SDK's callbacks for one ad format. Banners and medium rectangles only ever report revenue.
struct AdFormatEvents {
    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, int> OnAdLoadFailedEvent;  // the unit and an error code
    Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const AdInfo&> OnAdDisplayFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const AdInfo&> OnAdReceivedRewardEvent;  // rewarded ads only
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

// How the stand-in network answers whatever nobody scripted.
enum class AdNetworkMode {
    AlwaysReady,  // every load fills, every show is watched
    NeverReady,   // every load fails
    Random,       // a load fills with chance 1/2; a show is watched, closed early or fails to display, 1/3 each
};

enum class AdFormat { Interstitial = 0, Rewarded = 1 };

enum class AdLoadOutcome { Fill, Fail };

enum class AdShowOutcome {
    Watched = 0,             // displayed; after its time on screen (a rewarded ad: reward, then) hidden
    ClosedEarly = 1,         // displayed; hidden halfway, no reward
    DisplayFailed = 2,       // never on screen
    Clicked = 3,             // displayed, clicked at once; then as watched
    HiddenBeforeReward = 4,  // displayed; hidden, and only then the reward (a rewarded ad)
};
inline constexpr std::size_t kAdShowOutcomeCount = 5;

struct AdScriptedShow {
    AdShowOutcome outcome = AdShowOutcome::Watched;
    double revenue = -1;
};

// Real seconds between a call and its answers. The initialized event always comes at the next frame.
struct AdNetworkTimings {
    double load = 0.5;
    double onScreen = 3;
};

// Per format: load requests and their answers, shows by outcome (a show of an ad that is not ready fails to display).
struct AdFormatTally {
    int loads = 0;
    int filled = 0;
    int failed = 0;
    std::array<int, kAdShowOutcomeCount> shows{};

    int Shows(AdShowOutcome outcome) const { return shows[static_cast<std::size_t>(outcome)]; }
};

struct AdMediationCall {
    std::string name;
    std::string adUnit;  // empty for calls that name none
};

// Stand-in for the ad-mediation SDK: the operations and events the game uses, answered as a scripted network.
// Every call is recorded. Answers come on the main thread at the start of a later frame, once their real-time
// delay has passed, never inside the call that causes them. Keys and unit ids are data: nothing here logs them.
// Cleared by engine::Reset() (mode, seed and timings too).
class AdMediationSdk {
public:
    // --- The SDK as the game calls it
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static bool IsInitialized();
    static void ShowMediationDebugger();
    static std::string CountryCode();

    static bool IsInterstitialReady(const std::string& adUnit);
    static void LoadInterstitial(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void LoadRewardedAd(const std::string& adUnit);
    static void ShowRewardedAd(const std::string& adUnit);

    static void CreateBanner(const std::string& adUnit, AdBannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnit, const Color& color);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);

    static Event<>& OnSdkInitializedEvent();
    static AdFormatEvents& Interstitial();
    static AdFormatEvents& Rewarded();
    static AdFormatEvents& Banner();
    static AdFormatEvents& MRec();

    // --- The network's side, for tests and the runner
    static void SetMode(AdNetworkMode mode);
    // The random mode's own generator, so the game's draws do not depend on the mode.
    static void SetSeed(int seed);
    static void SetTimings(const AdNetworkTimings& timings);
    static void SetCountryCode(const std::string& code);
    // Scripted answers come before the mode's, first in first out.
    static void QueueLoad(AdFormat format, AdLoadOutcome outcome);
    static void QueueShow(AdFormat format, AdScriptedShow show);

    static const std::vector<AdMediationCall>& calls();
    static const AdFormatTally& tally(AdFormat format);
    static bool IsBannerShown(const std::string& adUnit);
    static bool IsBannerCreated(const std::string& adUnit);
    static const std::string& sdkKey();
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::AdBannerPosition> {
    static constexpr EnumValue values[] = {
        {"TopLeft", 0},     {"TopCenter", 1},  {"TopRight", 2},     {"Centered", 3},    {"CenterLeft", 4},
        {"CenterRight", 5}, {"BottomLeft", 6}, {"BottomCenter", 7}, {"BottomRight", 8},
    };
};
