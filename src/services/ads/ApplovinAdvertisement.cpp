/*
 * Turns the ad-mediation SDK's static calls and global events into the readiness, load and show
 * calls of the game's ad interface. Initialize has to come first: it keeps the settings, starts
 * the SDK and hooks the events. A show stores its callback and asks the SDK for the ad; a later
 * event arrives through InterstitialResult or RewardedResult at Report, which empties the slot and
 * answers the caller. While there are no settings, nothing is ready and loads do nothing. Handlers
 * hold the object weakly, so an event that comes after its end is dropped.
 */
#include "services/ads/ApplovinAdvertisement.h"

#include <cmath>
#include <utility>

#include "services/ads/ApplovinSettings.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

using engine::AdInfo;
using engine::AdMediationSdk;

bool ApplovinAdvertisement::IsVideoReady() {
    return _applovinSettings && AdMediationSdk::IsRewardedAdReady(_applovinSettings->RewardedAdUnitId);
}

bool ApplovinAdvertisement::IsInterstitialReady() {
    return _applovinSettings && AdMediationSdk::IsInterstitialReady(_applovinSettings->InterstitialAdUnitId);
}

void ApplovinAdvertisement::Initialize(const Ref<AdvertisementSettingsBase>& settings, Callback callback) {
    // A missing asset and the asset of another network both end as null here. The method then
    // returns before it stores the callback, so the callback is not run.
    auto* applovin = dynamic_cast<ApplovinSettings*>(settings.Get());
    if (!applovin) {
        Debug::LogError("ApplovinAdvertisement: the settings " + (settings ? "'" + settings->name() + "'" : "(none)") +
                        " are no ApplovinSettings; no ads");
        return;
    }
    // Both members are set before the SDK starts, because OnSdkInitialized reads them.
    _initializeCallback = std::move(callback);
    _applovinSettings = applovin;
    AdMediationSdk::SetSdkKey(applovin->ApplovingSdkKey);
    AdMediationSdk::InitializeSdk();
    Subscribe();
    // Only the banner set-up is skipped; the handlers are already in place, so interstitials and
    // rewarded ads work without a banner unit.
    if (applovin->BannerAdUnitId.empty()) return;
    AdMediationSdk::CreateBanner(applovin->BannerAdUnitId, applovin->BannerPosition);
    AdMediationSdk::SetBannerBackgroundColor(applovin->BannerAdUnitId, applovin->BannerBackgroundColor);
}

// Wraps a member handler so that it gets the ad info without the SDK's first argument. The object
// must be owned by a shared_ptr, as NewImplementation arranges with make_shared; otherwise the
// weak pointer is empty and every event is dropped.
std::function<void(const std::string&, const AdInfo&)> ApplovinAdvertisement::Bind(AdHandler handler) {
    std::weak_ptr<ApplovinAdvertisement> weak = weak_from_this();
    return [weak, handler](const std::string&, const AdInfo& info) {
        if (auto self = weak.lock()) ((*self).*handler)(info);
    };
}

// Run this once per object: each run adds another full set of handlers, and one paid impression
// would then be sent to analytics twice.
void ApplovinAdvertisement::Subscribe() {
    std::weak_ptr<ApplovinAdvertisement> weak = weak_from_this();
    // Fixes the outcome at subscription time, so one method serves several events: the event
    // itself decides whether true or false is reported.
    auto result = [weak](void (ApplovinAdvertisement::*report)(bool), bool value) {
        return [weak, report, value](const std::string&, const AdInfo&) {
            if (auto self = weak.lock()) ((*self).*report)(value);
        };
    };
    auto clicked = [weak](bool ApplovinAdvertisement::*flag) {
        return [weak, flag](const std::string&, const AdInfo&) {
            if (auto self = weak.lock()) (*self).*flag = true;
        };
    };
    AdMediationSdk::OnSdkInitializedEvent().Add([weak] {
        if (auto self = weak.lock()) self->OnSdkInitialized();
    });

    engine::AdFormatEvents& interstitial = AdMediationSdk::Interstitial();
    // A normal show raises displayed and later hidden. The first reports true and empties the
    // slot, so the false of the second finds no callback.
    interstitial.OnAdDisplayedEvent.Add(result(&ApplovinAdvertisement::InterstitialResult, true));
    interstitial.OnAdDisplayFailedEvent.Add(result(&ApplovinAdvertisement::InterstitialResult, false));
    interstitial.OnAdHiddenEvent.Add(result(&ApplovinAdvertisement::InterstitialResult, false));
    interstitial.OnAdClickedEvent.Add(clicked(&ApplovinAdvertisement::_isInterstitialClicked));
    interstitial.OnAdRevenuePaidEvent.Add(Bind(&ApplovinAdvertisement::OnAdRevenuePaid));

    engine::AdFormatEvents& rewarded = AdMediationSdk::Rewarded();
    // Here being displayed decides nothing. An ad closed without a reward gets its false from the
    // hidden event; after a reward has reported true, the hidden event changes nothing.
    rewarded.OnAdReceivedRewardEvent.Add(result(&ApplovinAdvertisement::RewardedResult, true));
    rewarded.OnAdDisplayFailedEvent.Add(result(&ApplovinAdvertisement::RewardedResult, false));
    rewarded.OnAdHiddenEvent.Add(result(&ApplovinAdvertisement::RewardedResult, false));
    rewarded.OnAdClickedEvent.Add(clicked(&ApplovinAdvertisement::_isRewardedVideoClicked));
    rewarded.OnAdRevenuePaidEvent.Add(Bind(&ApplovinAdvertisement::OnAdRevenuePaid));

    // These formats have no show result to report, so only their revenue is followed.
    AdMediationSdk::Banner().OnAdRevenuePaidEvent.Add(Bind(&ApplovinAdvertisement::OnAdRevenuePaid));
    AdMediationSdk::MRec().OnAdRevenuePaidEvent.Add(Bind(&ApplovinAdvertisement::OnAdRevenuePaid));
}

void ApplovinAdvertisement::OnSdkInitialized() {
    // A copy: the callback may be the last holder of what it captured.
    if (Callback callback = _initializeCallback) callback();
    if (_applovinSettings && _applovinSettings->UseDebug) AdMediationSdk::ShowMediationDebugger();
}

// The click flag is cleared before the show, so IsRewardedVideoClicked speaks of the latest video
// only. There is one callback slot per kind of ad: a new show replaces a callback that is still
// pending.
void ApplovinAdvertisement::ShowVideo(ResultCallback callback) {
    _isRewardedVideoClicked = false;
    _rewardedVideoCallback = std::move(callback);
    AdMediationSdk::ShowRewardedAd(_applovinSettings ? _applovinSettings->RewardedAdUnitId : std::string());
}

void ApplovinAdvertisement::ShowInterstitial(ResultCallback callback) {
    _isInterstitialClicked = false;
    _interstitialCallback = std::move(callback);
    AdMediationSdk::ShowInterstitial(_applovinSettings ? _applovinSettings->InterstitialAdUnitId : std::string());
}

void ApplovinAdvertisement::ShowBanner() {
    if (_applovinSettings && !_applovinSettings->BannerAdUnitId.empty())
        AdMediationSdk::ShowBanner(_applovinSettings->BannerAdUnitId);
}

void ApplovinAdvertisement::HideBanner() {
    if (_applovinSettings && !_applovinSettings->BannerAdUnitId.empty())
        AdMediationSdk::HideBanner(_applovinSettings->BannerAdUnitId);
}

void ApplovinAdvertisement::LoadVideo() {
    if (_applovinSettings) AdMediationSdk::LoadRewardedAd(_applovinSettings->RewardedAdUnitId);
}

void ApplovinAdvertisement::LoadInterstitial() {
    if (_applovinSettings) AdMediationSdk::LoadInterstitial(_applovinSettings->InterstitialAdUnitId);
}

void ApplovinAdvertisement::Report(ResultCallback& pending, bool isSuccess) {
    // Cleared first: the callback may start the next show of its kind. An event with no show pending is ignored.
    ResultCallback callback = std::exchange(pending, nullptr);
    if (callback) callback(isSuccess);
}

void ApplovinAdvertisement::InterstitialResult(bool isSuccess) {
    Report(_interstitialCallback, isSuccess);
}

void ApplovinAdvertisement::RewardedResult(bool isSuccess) {
    Report(_rewardedVideoCallback, isSuccess);
}

// Shared by all four ad formats. The finite test is needed beside the sign test, because NaN < 0
// is false and NaN would pass. A revenue of 0 is still sent, while -1 is dropped.
void ApplovinAdvertisement::OnAdRevenuePaid(const AdInfo& info) {
    // The SDK reports -1 when the network told no revenue; nonsense is no revenue either.
    if (!std::isfinite(info.Revenue) || info.Revenue < 0) return;
    AnalyticsAdRevenueInfo revenue;
    revenue.AdUnitIdentifier = info.AdUnitIdentifier;
    revenue.Currency = "USD";
    revenue.NetworkName = info.NetworkName;
    revenue.Value = info.Revenue;
    revenue.Location = AdMediationSdk::CountryCode();
    revenue.Placement = info.Placement;
    AnalyticsManager::Instance()->SendAdRevenue(revenue, AnalyticsType::Firebase);
}

}  // namespace game
