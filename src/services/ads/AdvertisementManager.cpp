/*
 * Hands ad requests to one network object and does the bookkeeping around them. An interstitial or
 * rewarded video goes from its Show method through AdShowStarted to the network, and the answer
 * returns through the matching Finish method, which resumes sound, reports the result, starts the
 * ad lock and reloads. Initialize must run first, because showing and loading use the network
 * object without a null test. The last ad's type and placement live in the statistics while an ad
 * is open, which lets the next run notice one that never finished.
 */
#include "services/ads/AdvertisementManager.h"

#include <utility>

#include "framework/core/network/NetworkManager.h"
#include "framework/core/startup/GameContainer.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/StringUtils.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/toasts/ToastManager.h"
#include "platform/storage/SaveFiles.h"
#include "services/ads/DummyAdvertisement.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

namespace {

using Keys = AnalyticsKeys::Ads;

constexpr const char* kIsAdsDisabledKey = "is_ads_disabled";
constexpr float kLoadRetrySeconds = 5;

// A value with no entry in the enum's name table gives "none".
std::string AdTypeName(AdType type) {
    for (const engine::EnumValue& value : engine::EnumNames<AdType>::values)
        if (value.value == static_cast<int>(type)) return StringUtils::ToLower(value.name);
    return "none";
}

}  // namespace

void AdvertisementManager::Initialize() {
    Super::Initialize();
    Ref<AdvertisementSettingsBase> settings = platformSettings.Value();
    if (settings) currentAdvertisement = settings->Implementation();
    // Covers both missing settings and settings that yield no network, so the pointer is set from
    // here on.
    if (!currentAdvertisement) currentAdvertisement = std::make_shared<DummyAdvertisement>();

    Ref<AdvertisementManager> self(this);
    // The answer may come after the manager is gone, so the callback tests its reference before
    // using it.
    currentAdvertisement->Initialize(settings, [self] {
        if (!self) return;
        self->OnInitialized.Invoke();
        self->TryLoadAll(true);
    });

    // A duration that is positive but practically zero starts no lock.
    if (startAdLockDuration > 0 && !Mathf::Approximately(startAdLockDuration, 0)) AddAdLocker(startAdLockDuration);

    // An ad was on screen when the last run ended.
    StatisticsManager& statistics = StatisticsManager::Instance();
    const AdType lastType = statistics.LastAdType();
    // AdShowed resets the type to None, so any other value means the result was never recorded.
    // With both flags false it is reported as canceled, and the reset keeps it from being reported
    // again.
    if (lastType != AdType::None) AdShowed(lastType, statistics.LastAdPlacement(), false, false);

    // A returning network triggers a load at once instead of waiting for the next retry.
    NetworkManager::Instance()->OnNetworkReachabilityChanged.Add([self](bool hasNetwork) {
        if (self && hasNetwork) self->TryLoadAll(true);
    });
}

// Properties

bool AdvertisementManager::IsAdsDisabled() const {
    // Reads the save on each call and counts a missing entry as enabled.
    return engine::SaveFiles::Load(kIsAdsDisabledKey, false);
}

void AdvertisementManager::SetIsAdsDisabled(bool value) {
    // Saved first, so a listener that asks IsAdsDisabled gets the new value.
    engine::SaveFiles::Save(kIsAdsDisabledKey, value);
    if (value) HideBanner();
    OnAdsDisablingChanged.Invoke(value);
}

int AdvertisementManager::CompletedLevelsCount() const {
    return StatisticsManager::Instance().FullCompletedLevelsCount();
}

bool AdvertisementManager::HasInternet() const {
    return NetworkManager::Instance()->HasNetwork();
}

bool AdvertisementManager::CanShowAd() const {
    // Leaves out the level threshold that ShowInterstitial also checks, so true here does not
    // promise an interstitial.
    return !IsAdLocked() && !IsAdsDisabled();
}

// Interstitial

void AdvertisementManager::ShowInterstitial(const std::string& placement, ResultCallback callback) {
    // With a threshold of 3, two completed levels are refused and three pass. A refusal here comes
    // before any event, block or sound change, so there is nothing to undo.
    if (CompletedLevelsCount() < levelsCountToShowInters || IsAdLocked() || IsAdsDisabled()) {
        if (callback) callback(false);
        return;
    }
    // The level flow blocks the UI over the next level's load and relies on that block: only a block begun here
    // is ended here.
    Ref<ScreensManager> screens = ScreensManager::Instance();
    const bool endsBlock = !screens->IsUiBlocked();
    screens->BlockUi();

    // Read once, so the event and the branch below agree.
    const bool isReady = currentAdvertisement->IsInterstitialReady();
    SendEvent(Keys::VideoAdsAvailable, AdType::Interstitial, placement,
              isReady ? Keys::AdTryShowResult::Success : Keys::AdTryShowResult::NotAvailable, false);
    if (!isReady) {
        TryLoadInterstitial(false);
        if (endsBlock) screens->UnBlockUi();
        if (callback) callback(false);
        return;
    }
    // Recorded before the network takes over, because it may answer inside the call; a start
    // written after that answer would overwrite the reset made by AdShowed. The sound is paused
    // first for the same reason.
    AdShowStarted(AdType::Interstitial, placement);
    SoundManager::Instance()->PauseAll();
    Ref<AdvertisementManager> self(this);
    currentAdvertisement->ShowInterstitial(
        [self, placement, endsBlock, callback = std::move(callback)](bool isSuccess) {
            // The cleanup runs before the caller's callback, which therefore finds the sound
            // resumed and any block begun here ended.
            if (self) self->FinishInterstitial(placement, isSuccess, endsBlock);
            if (callback) callback(isSuccess);
        });
}

void AdvertisementManager::FinishInterstitial(const std::string& placement, bool isSuccess, bool endsBlock) {
    SoundManager::Instance()->ResumeAll();
    AdShowed(AdType::Interstitial, placement, isSuccess, currentAdvertisement->IsInterstitialClicked());
    // The lock counts from the end of the ad, not from its start.
    AddAdLocker(timeBetweenAds);
    TryLoadInterstitial(false);
    if (endsBlock) ScreensManager::Instance()->UnBlockUi();
}

// Rewarded video

void AdvertisementManager::ShowVideo(ResultCallback showCallback, const std::string& placement) {
    // The first request that finds no video sends the event and shows a toast; repeats are
    // answered false here without either. Once a video is ready, requests pass again, and the flag
    // clears when there is a network as well.
    if (!currentAdvertisement->IsVideoReady() && isVideoAdNotAvailableEventSent) {
        if (showCallback) showCallback(false);
        return;
    }
    Ref<ScreensManager> screens = ScreensManager::Instance();
    // Ended by FinishVideo when a video is shown, or at the bottom of this method when none is.
    screens->BlockUi();

    const bool hasInternet = HasInternet();
    const bool isReady = currentAdvertisement->IsVideoReady();
    SendEvent(Keys::VideoAdsAvailable, AdType::Rewarded, placement,
              hasInternet && isReady ? Keys::AdTryShowResult::Success : Keys::AdTryShowResult::NotAvailable, false);
    isVideoAdNotAvailableEventSent = !(hasInternet && isReady);

    if (hasInternet) {
        if (currentAdvertisement->IsVideoReady()) {
            AdShowStarted(AdType::Rewarded, placement);
            SoundManager::Instance()->PauseAll();
            Ref<AdvertisementManager> self(this);
            // The caller's reward must still be paid if the manager is gone by the answer.
            currentAdvertisement->ShowVideo([self, placement, showCallback = std::move(showCallback)](bool isSuccess) {
                if (self) self->FinishVideo(placement, isSuccess);
                if (showCallback) showCallback(isSuccess);
            });
            // Must skip the shared ending below, which would unblock the UI and answer false for
            // an ad already handed to the network.
            return;
        }
        TryLoadVideo(false);
        ShowNoVideo();
    } else {
        ShowNoInternet();
    }
    screens->UnBlockUi();
    if (showCallback) showCallback(false);
}

void AdvertisementManager::FinishVideo(const std::string& placement, bool isSuccess) {
    SoundManager::Instance()->ResumeAll();
    AdShowed(AdType::Rewarded, placement, isSuccess, currentAdvertisement->IsRewardedVideoClicked());
    AddAdLocker(timeBetweenAds);
    TryLoadVideo(false);
    ScreensManager::Instance()->UnBlockUi();
}

// Banner

bool AdvertisementManager::ShowBanner(const std::string& placement) {
    if (IsAdsDisabled()) return false;
    if (!currentAdvertisement->IsBannerReady()) currentAdvertisement->LoadBanner();
    AdShowStarted(AdType::Banner, placement);
    // A banner has no result callback, so its start and result are recorded back to back, with
    // readiness at this moment as success.
    AdShowed(AdType::Banner, placement, currentAdvertisement->IsBannerReady(), currentAdvertisement->IsBannerClicked());
    currentAdvertisement->ShowBanner();
    return true;
}

void AdvertisementManager::HideBanner() {
    currentAdvertisement->HideBanner();
}

void AdvertisementManager::ShowNoVideo() {
    ToastManager::Instance()->ShowNoVideo();
}

void AdvertisementManager::ShowNoInternet() {
    ToastManager::Instance()->ShowNoNetwork();
}

// Lock and loading

void AdvertisementManager::Restart(std::unique_ptr<UnscaledTimer>& timer, float seconds,
                                   std::function<void()> onComplete) {
    // The old timer may be the one completing now; it is told to stop before it goes, so it leaves its list.
    if (timer) timer->Stop();
    timer = std::make_unique<UnscaledTimer>(seconds);
    if (onComplete) timer->AddOnComplete(std::move(onComplete));
    timer->Start();
}

void AdvertisementManager::AddAdLocker(float time) {
    // Nothing runs on completion, since IsAdLocked only asks whether the timer is running. A new
    // lock replaces the old one: with 30 s left, a lock of 10 s leaves 10 s.
    Restart(adLockerTimer, time, nullptr);
}

void AdvertisementManager::TryLoadInterstitial(bool isForce) {
    if (!currentAdvertisement->IsInterstitialReady() || isForce) currentAdvertisement->LoadInterstitial();
    Ref<AdvertisementManager> self(this);
    // Each completion calls this method again, which keeps the poll going. A call from elsewhere
    // restarts the same slot, so there is one pending retry for interstitials however many calls
    // arrive.
    Restart(interstitialLoadTimer, kLoadRetrySeconds, [self] {
        if (self) self->TryLoadInterstitial(false);
    });
}

void AdvertisementManager::TryLoadVideo(bool isForce) {
    if (!currentAdvertisement->IsVideoReady() || isForce) currentAdvertisement->LoadVideo();
    Ref<AdvertisementManager> self(this);
    Restart(rewardedVideoLoadTimer, kLoadRetrySeconds, [self] {
        if (self) self->TryLoadVideo(false);
    });
}

void AdvertisementManager::TryLoadBanner(bool isForce) {
    // No timer follows, unlike the other two kinds: a banner is requested at most once per call.
    if (!currentAdvertisement->IsBannerReady() || isForce) currentAdvertisement->LoadBanner();
}

void AdvertisementManager::TryLoadAll(bool isForce) {
    TryLoadInterstitial(isForce);
    TryLoadVideo(isForce);
    // Forced, each kind is requested even if the network already reports it ready.
    TryLoadBanner(isForce);
}

// Bookkeeping

void AdvertisementManager::AdShowStarted(AdType adType, const std::string& placement) {
    StatisticsManager& statistics = StatisticsManager::Instance();
    // Written before the ad opens, so a run that ends during it leaves a trace for Initialize. The
    // saved placement is in lower case, while the event carries it as given.
    statistics.SetLastAdType(adType);
    statistics.SetLastAdPlacement(StringUtils::ToLower(placement));
    SendEvent(Keys::VideoAdsStarted, adType, placement, Keys::AdShowedResult::Start, false);
}

void AdvertisementManager::AdShowed(AdType adType, const std::string& placement, bool isSuccess, bool isClicked) {
    StatisticsManager& statistics = StatisticsManager::Instance();
    statistics.SetLastAdType(AdType::None);
    statistics.SetLastAdPlacement("");
    // A click outranks the outcome: an ad that was clicked but failed is still reported as
    // clicked.
    const char* result = isClicked   ? Keys::AdShowedResult::Clicked
                         : isSuccess ? Keys::AdShowedResult::Watched
                                     : Keys::AdShowedResult::Canceled;
    SendEvent(Keys::VideoAdsWatch, adType, placement, result, true);
}

void AdvertisementManager::SendEvent(const std::string& name, AdType adType, const std::string& placement,
                                     const std::string& result, bool withLevel) {
    AnalyticsParameters parameters;
    parameters.Set(Keys::Parameters::AdType, AdTypeName(adType));
    parameters.Set(Keys::Parameters::Placement, placement);
    parameters.Set(Keys::Parameters::Result, result);
    parameters.Set(Keys::Parameters::Connection, HasInternet());
    // Level parameters go only with the event that reports a result, not with the availability and
    // start events.
    if (withLevel) GameContainer::Instance()->CurrentLevelAnalyticsInfo().AppendLevelParameters(parameters);
    AnalyticsManager::Instance()->SendEvent(name, parameters, AnalyticsType::CustomEvents);
}

void AdvertisementManager::OnApplicationPause(bool isPaused) {
    // The pointer is null until Initialize has picked a network, and a pause before that is
    // ignored.
    if (currentAdvertisement) currentAdvertisement->OnApplicationPause(isPaused);
}

void AdvertisementManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("platformSettings", platformSettings);
    v("timeBetweenAds", timeBetweenAds);
    v("levelsCountToShowInters", levelsCountToShowInters);
    v("startAdLockDuration", startAdLockDuration);
}

}  // namespace game
