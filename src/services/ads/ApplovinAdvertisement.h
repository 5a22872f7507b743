#pragma once

#include <memory>

#include "platform/sdk/AdMediationSdk.h"
#include "services/ads/AdvertisementImplemantationBase.h"

namespace game {

class ApplovinSettings;

// Drives the ad-mediation SDK with the units of its settings. Each show reports once: whichever SDK event comes
// first decides (an interstitial succeeds as soon as it is displayed; a rewarded ad when its reward arrives).
// Paid impressions go to the analytics back ends.
class ApplovinAdvertisement final : public AdvertisementImplemantationBase,
                                    public std::enable_shared_from_this<ApplovinAdvertisement> {
public:
    bool IsVideoReady() override;
    bool IsInterstitialReady() override;
    bool IsBannerReady() override { return true; }
    bool IsRewardedVideoClicked() override { return _isRewardedVideoClicked; }
    bool IsInterstitialClicked() override { return _isInterstitialClicked; }
    bool IsBannerClicked() override { return false; }
    void Initialize(const Ref<AdvertisementSettingsBase>& settings, Callback callback) override;
    void ShowVideo(ResultCallback callback) override;
    void ShowInterstitial(ResultCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadVideo() override;
    void LoadInterstitial() override;
    void LoadBanner() override {}
    void OnApplicationPause(bool) override {}

private:
    using AdHandler = void (ApplovinAdvertisement::*)(const engine::AdInfo&);

    void Subscribe();
    // The SDK's events hold the network weakly: it goes with its settings asset.
    std::function<void(const std::string&, const engine::AdInfo&)> Bind(AdHandler handler);
    void OnSdkInitialized();
    void InterstitialResult(bool isSuccess);
    void RewardedResult(bool isSuccess);
    void OnAdRevenuePaid(const engine::AdInfo& info);
    static void Report(ResultCallback& pending, bool isSuccess);

    ResultCallback _rewardedVideoCallback;
    ResultCallback _interstitialCallback;
    Callback _initializeCallback;
    Ref<ApplovinSettings> _applovinSettings;
    bool _isRewardedVideoClicked = false;
    bool _isInterstitialClicked = false;
};

}  // namespace game
