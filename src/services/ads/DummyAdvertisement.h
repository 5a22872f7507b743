#pragma once

#include "services/ads/AdvertisementImplemantationBase.h"

namespace game {

// The stand-by network when none is configured: nothing is ever ready, and it is ready itself at once (inside
// Initialize, so the manager raises its initialized event during its own set-up).
class DummyAdvertisement final : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() override { return false; }
    bool IsInterstitialReady() override { return false; }
    bool IsBannerReady() override { return false; }
    bool IsRewardedVideoClicked() override { return false; }
    bool IsInterstitialClicked() override { return false; }
    bool IsBannerClicked() override { return false; }
    void Initialize(const Ref<AdvertisementSettingsBase>&, Callback callback) override {
        if (callback) callback();
    }
    void ShowVideo(ResultCallback callback) override {
        if (callback) callback(true);
    }
    void ShowInterstitial(ResultCallback callback) override {
        if (callback) callback(true);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadVideo() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void OnApplicationPause(bool) override {}
};

}  // namespace game
