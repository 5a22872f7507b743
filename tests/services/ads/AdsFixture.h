#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "framework/core/network/NetworkManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/sound/SoundFixture.h"
#include "framework/ui/RecordingBlocker.h"
#include "framework/ui/toasts/TextualToastInfo.h"
#include "framework/ui/toasts/ToastManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/ApplovinSettings.h"
#include "services/analytics/RecordingAnalytics.h"

namespace game::testing {

// Takes every toast and records it as "Toast(<asset name>)".
class RecordingToasts final : public ToastManagerImplementationBase {
    ENGINE_TYPE(RecordingToasts, ToastManagerImplementationBase)

public:
    bool TryShow(const Ref<ToastInfoBase>& info) override {
        test::Calls().push_back("Toast(" + (info ? info->name() : std::string("none")) + ")");
        return true;
    }
};

// The ads manager's world, every collaborator recording into test::Calls() in order: the UI blocker ("BlockUi",
// "UnBlockUi"), the toasts, and the analytics back ends "Custom" (the custom events) and "Firebase" (ad revenue).
// Music plays, so the pause around an ad can be read. The network is the SDK stand-in, ready by default.
class AdsTest : public SoundTest {
protected:
    using Settings = std::function<void(ApplovinSettings&)>;
    using Fields = std::function<void(AdvertisementManager&)>;

    void SetUp() override {
        SoundTest::SetUp();
        BuildWorld();
    }

    // A fresh engine on the same save files, as at the next start of the application.
    void Restart() {
        const std::filesystem::path saves = engine::SaveFiles::directory();
        engine::Reset();
        engine::SaveFiles::SetDirectory(saves);
        BuildWorld();
    }

    // A fresh engine and save directory, for one row of a table.
    void FreshWorld() {
        ResetEngine();
        BuildWorld();
    }

    void BuildWorld() {
        test::Calls().clear();
        RecordingAnalyticsImplementation::Revenues().clear();
        Build();
        music = SoundManager::Instance()->PlayMainAudio("theme");
        RecordingScreensManager();

        Ref<SceneObject> toasts = SceneObject::Create("ToastManager");
        toasts->SetActive(false);
        ToastManager* toastManager = toasts->AddComponent<ToastManager>();
        Ref<ToastsContainer> container = DataAsset::Create<ToastsContainer>();
        container->NoNetworkToast = Toast("NoNetwork");
        container->NoVideoAvailableToast = Toast("NoVideo");
        toastManager->_container = container;
        toastManager->_implementations = {toasts->AddComponent<RecordingToasts>()};
        toasts->SetActive(true);

        SceneObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>()->_availableAnalytics = {
            RecordingAnalytics("Custom", AnalyticsType::Appmetrica),
            RecordingAnalytics("Firebase", AnalyticsType::Firebase)};
        AnalyticsManager::Instance();
        test::Calls().clear();
    }

    static Ref<ToastInfoBase> Toast(const std::string& name) {
        Ref<TextualToastInfo> toast = DataAsset::Create<TextualToastInfo>();
        toast->SetName(name);
        return toast;
    }

    static Ref<ApplovinSettings> AdSettings(const Settings& configure = nullptr) {
        Ref<ApplovinSettings> settings = DataAsset::Create<ApplovinSettings>();
        settings->SetName("Applovin");
        settings->ApplovingSdkKey = "key";
        settings->InterstitialAdUnitId = "inter";
        settings->RewardedAdUnitId = "video";
        settings->BannerAdUnitId = "banner";
        if (configure) configure(*settings);
        return settings;
    }

    // The manager as content makes it: no thresholds unless the fields say so. Not yet initialized by the SDK.
    Ref<AdvertisementManager> MakeAds(const Fields& fields = nullptr,
                                      Ref<AdvertisementSettingsBase> settings = AdSettings()) {
        Ref<SceneObject> object = SceneObject::Create("AdvertisementManager");
        object->SetActive(false);
        AdvertisementManager* manager = object->AddComponent<AdvertisementManager>();
        manager->platformSettings = MultiPlatformAdvertisementSettings(std::move(settings), nullptr);
        manager->timeBetweenAds = 30;
        if (fields) fields(*manager);
        object->SetActive(true);
        return AdvertisementManager::Instance();
    }

    // The manager once the SDK is ready and its first loads have been answered.
    Ref<AdvertisementManager> ReadyAds(const Fields& fields = nullptr,
                                       Ref<AdvertisementSettingsBase> settings = AdSettings()) {
        Ref<AdvertisementManager> ads = MakeAds(fields, std::move(settings));
        StepSeconds(1);
        test::Calls().clear();
        return ads;
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    void SetInternet(bool on) {
        const auto value =
            on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
        Engine().device().internetReachability = value;
        NetworkManager::Instance()->SetNetworkReachability(value);
    }

    bool MusicPaused() const { return music && music->audioSource && music->audioSource->isPaused(); }

    static const engine::AdFormatTally& Tally(engine::AdFormat format) { return engine::AdMediationSdk::tally(format); }

    // The text the "Custom" back end records for an ad event; "video_ads_watch" adds the (empty) level record.
    static std::string AdEvent(const std::string& name, const std::string& type, const std::string& placement,
                               const std::string& result, bool connection = true) {
        std::string text = "Custom.SendEvent(" + name + ", {ad_type=" + type + ",placement=" + placement +
                           ",result=" + result + ",connection=" + (connection ? "True" : "False");
        if (name == "video_ads_watch")
            text +=
                ",level_number=0,level_name=,level_count=0,level_diff=,level_loop=0,level_random=False,"
                "level_type=,game_mode=";
        return text + "})";
    }

    Ref<AudioSourceUnit> music;
};

}  // namespace game::testing
