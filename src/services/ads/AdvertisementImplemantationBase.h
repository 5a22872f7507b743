#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace game {

class AdvertisementSettingsBase;

// The contract of an ad network as the ads manager relies on it. Callbacks run on the main thread, never inside
// the call that asks for them unless the network answers at once (the dummy).
class AdvertisementImplemantationBase {
public:
    using Callback = std::function<void()>;
    using ResultCallback = std::function<void(bool)>;

    virtual ~AdvertisementImplemantationBase() = default;

    virtual bool IsVideoReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsBannerReady() = 0;
    virtual bool IsRewardedVideoClicked() = 0;
    virtual bool IsInterstitialClicked() = 0;
    virtual bool IsBannerClicked() = 0;
    // Runs the callback once, when the network reports that it is ready.
    virtual void Initialize(const Ref<AdvertisementSettingsBase>& settings, Callback callback) = 0;
    // Each calls back once with whether the ad succeeded.
    virtual void ShowVideo(ResultCallback callback) = 0;
    virtual void ShowInterstitial(ResultCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
};

}  // namespace game
