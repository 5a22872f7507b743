#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/statistics/AdType.h"
#include "framework/core/updates/UnscaledTimer.h"
#include "services/ads/MultiPlatformAdvertisementSettings.h"

namespace game {

// The one entry through which the game asks for ads: it picks the network from its settings, decides whether an
// interstitial may be shown, shows rewarded videos and the banner, keeps every kind loaded by polling every 5 s of
// real time, pauses all sound and blocks the UI while an ad is on screen, reports each ad to analytics, and keeps
// the saved ads-disabled flag.
class AdvertisementManager : public SingletonComponent<AdvertisementManager> {
    ENGINE_TYPE(AdvertisementManager, SingletonComponent<AdvertisementManager>)

public:
    using ResultCallback = std::function<void(bool)>;

    Event<bool> OnAdsDisablingChanged;
    Event<> OnInitialized;

    MultiPlatformAdvertisementSettings platformSettings;
    float timeBetweenAds = 0;
    int levelsCountToShowInters = 0;
    float startAdLockDuration = 0;

    void Initialize() override;

    const std::shared_ptr<AdvertisementImplemantationBase>& CurrentAdvertisement() const {
        return currentAdvertisement;
    }
    bool IsAdsDisabled() const;
    void SetIsAdsDisabled(bool value);
    virtual int CompletedLevelsCount() const;
    bool HasInternet() const;
    bool CanShowAd() const;

    // Calls back true only when the network reports success. Ignores the ad lock and the ads-disabled flag.
    virtual void ShowVideo(ResultCallback showCallback, const std::string& placement);
    // The callback may be empty.
    virtual void ShowInterstitial(const std::string& placement, ResultCallback callback);
    // False when ads are disabled.
    virtual bool ShowBanner(const std::string& placement);
    virtual void HideBanner();
    virtual void ShowNoVideo();
    virtual void ShowNoInternet();

    void AddAdLocker(float time);
    void AddAdLocker() { AddAdLocker(timeBetweenAds); }

    void TryLoadInterstitial(bool isForce);
    void TryLoadVideo(bool isForce);
    void TryLoadBanner(bool isForce);
    void TryLoadAll(bool isForce);

    void VisitFields(FieldVisitor& v) override;

protected:
    virtual void AdShowStarted(AdType adType, const std::string& placement);
    virtual void AdShowed(AdType adType, const std::string& placement, bool isSuccess, bool isClicked);

    void OnApplicationPause(bool isPaused) override;

private:
    bool IsAdLocked() const { return adLockerTimer && adLockerTimer->IsRunning(); }
    // Stops the timer in the slot and starts a new one of that many real seconds.
    void Restart(std::unique_ptr<UnscaledTimer>& timer, float seconds, std::function<void()> onComplete);
    void SendEvent(const std::string& name, AdType adType, const std::string& placement, const std::string& result,
                   bool withLevel);
    void FinishInterstitial(const std::string& placement, bool isSuccess, bool endsBlock);
    void FinishVideo(const std::string& placement, bool isSuccess);

    std::shared_ptr<AdvertisementImplemantationBase> currentAdvertisement;
    std::unique_ptr<UnscaledTimer> adLockerTimer;
    std::unique_ptr<UnscaledTimer> interstitialLoadTimer;
    std::unique_ptr<UnscaledTimer> rewardedVideoLoadTimer;
    bool isVideoAdNotAvailableEventSent = false;
};

}  // namespace game
