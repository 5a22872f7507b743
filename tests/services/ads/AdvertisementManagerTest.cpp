/*
 * Plays ad requests through the ads manager on a scripted ad network and compares the ordered
 * record of what came out: UI blocks, analytics events, toasts and the callback's answer. A test
 * scripts the network, builds the manager, makes a request and steps time, because part of the
 * outcome comes inside the request and the rest when the network reports. Taking the record also
 * empties it, so a check sees just the calls since the one before. The last ad's type and
 * placement are saved, which lets one run report an ad that an earlier run left unfinished.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdsFixture.h"
#include "services/ads/DummyAdvertisement.h"

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;
using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdMediationSdk;
using engine::AdShowOutcome;

// The callback's answers, recorded as "callback(true)" among the other calls.
AdvertisementManager::ResultCallback Recorded() {
    // Writing into the same record as the UI and analytics calls lets a test check order as well
    // as value, for instance that the UI is unblocked before the callback runs.
    return [](bool isSuccess) { test::Calls().push_back(isSuccess ? "callback(true)" : "callback(false)"); };
}

const std::string kAvailable = "video_ads_available";
const std::string kStarted = "video_ads_started";
const std::string kWatch = "video_ads_watch";

// Refusals come in two kinds. Too few levels, a lock or disabled ads answer false with no event,
// block or load; an ad that is not ready is reported, blocks the UI for the length of the request
// and asks for a load. The threshold is inclusive: 1 completed level against 2 is refused, 2
// against 2 is shown.
TEST_F(AdsTest, InterstitialRulesDecideBlockEventsSoundLockAndLoads) {
    struct Case {
        const char* name;
        int completed;
        int threshold;
        bool locked;
        bool disabled;
        bool ready;
        bool internet;
        bool blockedBefore;  // a block already on adds no second one
        Calls atRequest;     // inside the request
        Calls atAnswer;      // once the network has answered
        bool lockAfter;
        int loadsAfter;  // interstitial loads asked of the SDK by the request and its answer
    };
    const std::string noLevels = "win_screen";
    const Case cases[] = {
        {"below the threshold", 1, 2, false, false, true, true, false, {"callback(false)"}, {}, false, 0},
        {"at the threshold, shown",
         2,
         2,
         false,
         false,
         true,
         true,
         false,
         {"BlockUi", AdEvent(kAvailable, "interstitial", noLevels, "success"),
          AdEvent(kStarted, "interstitial", noLevels, "start")},
         {AdEvent(kWatch, "interstitial", noLevels, "watched"), "UnBlockUi", "callback(true)"},
         true,
         1},
        {"locked", 5, 2, true, false, true, true, false, {"callback(false)"}, {}, true, 0},
        {"ads disabled", 5, 2, false, true, true, true, false, {"callback(false)"}, {}, false, 0},
        {"not ready",
         5,
         2,
         false,
         false,
         false,
         true,
         false,
         {"BlockUi", AdEvent(kAvailable, "interstitial", noLevels, "not_available"), "UnBlockUi", "callback(false)"},
         {},
         false,
         1},
        // The result does not look at the network; the connection is reported as it is.
        {"offline, ready",
         5,
         2,
         false,
         false,
         true,
         false,
         false,
         {"BlockUi", AdEvent(kAvailable, "interstitial", noLevels, "success", false),
          AdEvent(kStarted, "interstitial", noLevels, "start", false)},
         {AdEvent(kWatch, "interstitial", noLevels, "watched", false), "UnBlockUi", "callback(true)"},
         true,
         1},
        // Asked while the level flow holds a block: that block is the flow's to end.
        {"blocked before, not ready",
         5,
         2,
         false,
         false,
         false,
         true,
         true,
         {AdEvent(kAvailable, "interstitial", noLevels, "not_available"), "callback(false)"},
         {},
         false,
         1},
        {"blocked before, shown",
         5,
         2,
         false,
         false,
         true,
         true,
         true,
         {AdEvent(kAvailable, "interstitial", noLevels, "success"),
          AdEvent(kStarted, "interstitial", noLevels, "start")},
         {AdEvent(kWatch, "interstitial", noLevels, "watched"), "callback(true)"},
         true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        // The mode is set before the manager is built, because the first loads are asked for
        // during set-up and must already fail or fill as the case wants.
        AdMediationSdk::SetMode(c.ready ? engine::AdNetworkMode::AlwaysReady : engine::AdNetworkMode::NeverReady);
        StatisticsManager::Instance().SetCompletedLevelsCount(c.completed);
        Ref<AdvertisementManager> ads =
            ReadyAds([&](AdvertisementManager& m) { m.levelsCountToShowInters = c.threshold; });
        if (c.locked) ads->AddAdLocker(10);
        if (c.disabled) ads->SetIsAdsDisabled(true);
        SetInternet(c.internet);
        if (c.blockedBefore) ScreensManager::Instance()->BlockUi();
        test::Calls().clear();
        const int loadsBefore = Tally(AdFormat::Interstitial).loads;

        ads->ShowInterstitial(noLevels, Recorded());
        EXPECT_EQ(test::TakeCalls(), c.atRequest);
        // An empty second list means the request was answered on the spot. Such a case must leave
        // the sound playing, while a shown ad holds it paused until the next step brings the
        // network's answer.
        const bool shown = !c.atAnswer.empty();
        EXPECT_EQ(MusicPaused(), shown) << "the sound pauses until the network answers";
        // The answer comes when the ad is displayed: the sound is back and the record cleared while it is on screen.
        Step();
        EXPECT_EQ(test::TakeCalls(), c.atAnswer);
        EXPECT_FALSE(MusicPaused());
        EXPECT_EQ(StatisticsManager::Instance().LastAdType(), AdType::None);
        StepSeconds(4);
        EXPECT_TRUE(test::TakeCalls().empty()) << "the close reports nothing more";
        // CanShowAd does not look at the level count or at readiness: it is expected to be true in
        // the "below the threshold" and "not ready" cases, although their requests were refused.
        EXPECT_EQ(ads->CanShowAd(), !c.lockAfter && !c.disabled);
        EXPECT_EQ(Tally(AdFormat::Interstitial).loads - loadsBefore, c.loadsAfter);
        // A request gives back exactly the block it took. With a block already on, the UI must
        // still be blocked here; otherwise it must be free.
        EXPECT_EQ(ScreensManager::Instance()->IsUiBlocked(), c.blockedBefore);
    }
}

// A failed display ends with a "canceled" event, the unblock and a false answer, yet it starts the
// lock just as a shown ad does.
TEST_F(AdsTest, AnInterstitialThatFailsToDisplayIsCanceledAndStillLocks) {
    Ref<AdvertisementManager> ads = ReadyAds();
    AdMediationSdk::QueueShow(AdFormat::Interstitial, {AdShowOutcome::DisplayFailed});
    ads->ShowInterstitial("lose_screen", Recorded());
    StepSeconds(0.1);
    const Calls calls = test::TakeCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()),
              (Calls{AdEvent(kWatch, "interstitial", "lose_screen", "canceled"), "UnBlockUi", "callback(false)"}));
    EXPECT_FALSE(ads->CanShowAd());
    // A clicked one reports "clicked".
    ads->AddAdLocker(0);
    // The next request has to be shown, so by now the lock must be over and another interstitial
    // loaded. Six seconds is longer than the five-second interval at which missing ads are asked
    // for.
    StepSeconds(6);
    AdMediationSdk::QueueShow(AdFormat::Interstitial, {AdShowOutcome::Clicked});
    test::Calls().clear();
    ads->ShowInterstitial("lose_screen", nullptr);
    StepSeconds(0.1);
    // Index 3 is the first entry after the block, the available event and the started event. The
    // result is fixed at display, so a click that follows does not change "watched".
    EXPECT_EQ(test::TakeCalls().at(3), AdEvent(kWatch, "interstitial", "lose_screen", "watched"))
        << "the result arrives at display, before the click";
}

// The five outcomes differ in the watch result and the answer. A clicked video still earns the
// reward; one closed early, not displayed or hidden before its reward is "canceled" and answers
// false. In each case there is one watch event, one unblock and one callback, in that order.
TEST_F(AdsTest, RewardedVideoAnswersOncePerShowWithTheNetworksResult) {
    struct Case {
        AdShowOutcome outcome;
        const char* watchResult;
        bool reward;
    };
    const Case cases[] = {
        {AdShowOutcome::Watched, "watched", true},
        {AdShowOutcome::ClosedEarly, "canceled", false},
        {AdShowOutcome::DisplayFailed, "canceled", false},
        {AdShowOutcome::Clicked, "clicked", true},
        {AdShowOutcome::HiddenBeforeReward, "canceled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watchResult);
        FreshWorld();
        Ref<AdvertisementManager> ads = ReadyAds();
        AdMediationSdk::QueueShow(AdFormat::Rewarded, {c.outcome});
        ads->ShowVideo(Recorded(), "Choose_Reward");
        EXPECT_EQ(test::TakeCalls(), (Calls{"BlockUi", AdEvent(kAvailable, "rewarded", "Choose_Reward", "success"),
                                            AdEvent(kStarted, "rewarded", "Choose_Reward", "start")}));
        // The last-ad record is written when the show starts and cleared with its answer. A run
        // that ends in between leaves it set, and the next start reports that ad as canceled.
        EXPECT_EQ(StatisticsManager::Instance().LastAdType(), AdType::Rewarded);
        EXPECT_EQ(StatisticsManager::Instance().LastAdPlacement(), "choose_reward") << "stored lower-cased";
        EXPECT_TRUE(MusicPaused());
        StepSeconds(5);
        EXPECT_EQ(test::TakeCalls(), (Calls{AdEvent(kWatch, "rewarded", "Choose_Reward", c.watchResult), "UnBlockUi",
                                            c.reward ? "callback(true)" : "callback(false)"}))
            << "the placement is sent as the caller gave it";
        EXPECT_FALSE(MusicPaused());
        EXPECT_EQ(StatisticsManager::Instance().LastAdType(), AdType::None);
        EXPECT_FALSE(ads->CanShowAd()) << "a video delays the next interstitial too";
        // Late SDK events for the finished show are ignored.
        AdMediationSdk::Rewarded().OnAdReceivedRewardEvent.Invoke("video", {});
        // A finished show has no caller left to answer. If these events were let through, the
        // caller could be rewarded twice and a block held by someone else could be lifted.
        AdMediationSdk::Rewarded().OnAdHiddenEvent.Invoke("video", {});
        EXPECT_TRUE(test::TakeCalls().empty());
    }
}

// The network is judged before readiness: offline gives "NoNetwork" even with a video loaded and
// asks for no load, while online without a video gives "NoVideo" and asks for one. After an
// earlier "not_available", a request that again finds nothing ready online is answered false with
// no block, event, toast or load.
TEST_F(AdsTest, RewardedVideoRefusalsByReadinessNetworkAndTheEarlierFlag) {
    struct Case {
        const char* name;
        bool ready;
        bool internet;
        bool flagBefore;  // an earlier request ended in "not_available"
        Calls calls;
        int loads;
    };
    const Case cases[] = {
        {"not ready",
         false,
         true,
         false,
         {"BlockUi", AdEvent(kAvailable, "rewarded", "get_money", "not_available"), "Toast(NoVideo)", "UnBlockUi",
          "callback(false)"},
         1},
        {"not ready again: silent", false, true, true, {"callback(false)"}, 0},
        {"offline with a video",
         true,
         false,
         false,
         {"BlockUi", AdEvent(kAvailable, "rewarded", "get_money", "not_available", false), "Toast(NoNetwork)",
          "UnBlockUi", "callback(false)"},
         0},
        // The flag only silences requests while nothing is ready.
        {"offline, flag set, a video",
         true,
         false,
         true,
         {"BlockUi", AdEvent(kAvailable, "rewarded", "get_money", "not_available", false), "Toast(NoNetwork)",
          "UnBlockUi", "callback(false)"},
         0},
        {"offline, nothing ready",
         false,
         false,
         false,
         {"BlockUi", AdEvent(kAvailable, "rewarded", "get_money", "not_available", false), "Toast(NoNetwork)",
          "UnBlockUi", "callback(false)"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        AdMediationSdk::SetMode(c.ready ? engine::AdNetworkMode::AlwaysReady : engine::AdNetworkMode::NeverReady);
        // The start lock is still running when the video is requested, which shows that the lock
        // applies to interstitials and not to videos.
        Ref<AdvertisementManager> ads = ReadyAds([](AdvertisementManager& m) { m.startAdLockDuration = 60; });
        // An offline request ends in "not_available" whether or not a video is loaded, so it sets
        // the flag in both kinds of case. When one is loaded, the next video load is scripted to
        // fail, and the network's return is what asks for that load.
        if (c.flagBefore) {
            if (c.ready) AdMediationSdk::QueueLoad(AdFormat::Rewarded, AdLoadOutcome::Fail);
            SetInternet(false);
            ads->ShowVideo(nullptr, "get_money");
            SetInternet(true);
        }
        SetInternet(c.internet);
        test::Calls().clear();
        // Counted after the network changes above, because the network's return asks for loads of
        // its own that must not be charged to the request.
        const int loadsBefore = Tally(AdFormat::Rewarded).loads;
        ads->ShowVideo(Recorded(), "get_money");
        EXPECT_EQ(test::TakeCalls(), c.calls) << "the ad lock does not hold videos back";
        EXPECT_EQ(Tally(AdFormat::Rewarded).loads - loadsBefore, c.loads);
    }
}

// The first request finds no video, since the first load was scripted to fail, and sets the flag;
// the second is refused while it is on; the third comes after the new load has filled and is
// rewarded. The flag must not hold back a request once a video is there.
TEST_F(AdsTest, ARequestThatFindsAVideoClearsTheNotAvailableFlag) {
    AdMediationSdk::QueueLoad(AdFormat::Rewarded, AdLoadOutcome::Fail);
    Ref<AdvertisementManager> ads = ReadyAds();
    ads->ShowVideo(nullptr, "p");
    ads->ShowVideo(Recorded(), "p");
    EXPECT_EQ(test::TakeCalls().back(), "callback(false)");
    StepSeconds(1);  // the request asked for a load, which fills
    test::Calls().clear();
    ads->ShowVideo(Recorded(), "p");
    StepSeconds(4);
    EXPECT_EQ(test::TakeCalls().back(), "callback(true)");
}

// Real time: the game clock stands still throughout.
TEST_F(AdsTest, MissingAdsAreAskedForEveryFiveSecondsOfRealTime) {
    // With the time scale at 0, a poll counted in scaled time would never come due, so a second
    // load proves that unscaled time is used.
    engine::Time::SetTimeScale(0);
    AdMediationSdk::SetMode(engine::AdNetworkMode::NeverReady);
    MakeAds();
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, 0);
    Step();
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, 1) << "the SDK is ready a frame later, then every kind loads";
    EXPECT_EQ(Tally(AdFormat::Rewarded).loads, 1);
    // The stops fall on either side of the five-second mark: 4.5 seconds after the first load
    // nothing new is asked for, at 5.1 the second load has gone out, and at 10.1 the third.
    StepSeconds(4.5);
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, 1);
    StepSeconds(0.6);
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, 2);
    EXPECT_EQ(Tally(AdFormat::Rewarded).loads, 2);
    StepSeconds(5);
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, 3);
    EXPECT_EQ(Tally(AdFormat::Interstitial).failed, 2) << "the third is still under way";

    // Once an ad is there, the polling asks for nothing.
    AdMediationSdk::SetMode(engine::AdNetworkMode::AlwaysReady);
    StepSeconds(5);
    const int loads = Tally(AdFormat::Interstitial).loads;
    // Ten seconds cover two polling intervals, so a poll that ignored the loaded ad would raise
    // the count.
    StepSeconds(10);
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, loads);
}

TEST_F(AdsTest, TheNetworksReturnForcesALoadOfEveryKind) {
    ReadyAds();
    const int interstitials = Tally(AdFormat::Interstitial).loads;
    const int videos = Tally(AdFormat::Rewarded).loads;
    SetInternet(false);
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, interstitials);
    SetInternet(true);
    EXPECT_EQ(Tally(AdFormat::Interstitial).loads, interstitials + 1) << "forced, though one is ready";
    EXPECT_EQ(Tally(AdFormat::Rewarded).loads, videos + 1);
}

TEST_F(AdsTest, ARunEndedDuringAnAdReportsItCanceledAtTheNextStart) {
    Ref<AdvertisementManager> ads = ReadyAds();
    ads->ShowVideo(nullptr, "Idle_Popup_Collect");
    test::Calls().clear();
    Restart();
    MakeAds();
    // The placement comes from the saved record, which holds it lower-cased, and not from the
    // caller. Reporting also clears the record, so the second restart finds nothing to send.
    EXPECT_EQ(test::TakeCalls(), Calls{AdEvent(kWatch, "rewarded", "idle_popup_collect", "canceled")});
    EXPECT_EQ(StatisticsManager::Instance().LastAdType(), AdType::None);
    EXPECT_EQ(StatisticsManager::Instance().LastAdPlacement(), "");
    Restart();
    MakeAds();
    EXPECT_TRUE(test::TakeCalls().empty()) << "reported once";
}

// Setting the flag saves it, tells the listeners even when nothing changed, and hides a banner
// that is showing. The manager built after the restart must take the value from the save.
TEST_F(AdsTest, TheAdsDisabledFlagIsSavedAndTold) {
    Ref<AdvertisementManager> ads = ReadyAds();
    std::vector<bool> told;
    ads->OnAdsDisablingChanged.Add([&](bool value) { told.push_back(value); });
    ads->ShowBanner("");
    ads->SetIsAdsDisabled(true);
    EXPECT_FALSE(AdMediationSdk::IsBannerShown("banner")) << "switching ads off hides the banner";
    ads->SetIsAdsDisabled(true);
    ads->SetIsAdsDisabled(false);
    EXPECT_EQ(told, (std::vector<bool>{true, true, false})) << "every set is told, also an unchanged value";
    ads->SetIsAdsDisabled(true);
    EXPECT_TRUE(engine::SaveFiles::Load("is_ads_disabled", false));
    Restart();
    EXPECT_TRUE(MakeAds()->IsAdsDisabled());
}

// A banner has no waiting period: ShowBanner sends "start" and "watched" in the same call, with no
// availability event and no UI block. It leaves no last-ad record, so a run ended with a banner on
// screen has nothing to report as canceled.
TEST_F(AdsTest, TheBannerReportsEveryShowThatIsNotRefused) {
    Ref<AdvertisementManager> ads = ReadyAds();
    EXPECT_TRUE(ads->ShowBanner("Chest_Room"));
    EXPECT_EQ(test::TakeCalls(), (Calls{AdEvent(kStarted, "banner", "Chest_Room", "start"),
                                        AdEvent(kWatch, "banner", "Chest_Room", "watched")}));
    EXPECT_TRUE(AdMediationSdk::IsBannerShown("banner"));
    EXPECT_EQ(StatisticsManager::Instance().LastAdType(), AdType::None);
    ads->HideBanner();
    EXPECT_FALSE(AdMediationSdk::IsBannerShown("banner"));
    ads->SetIsAdsDisabled(true);
    test::Calls().clear();
    EXPECT_FALSE(ads->ShowBanner(""));
    EXPECT_TRUE(test::TakeCalls().empty());
    EXPECT_FALSE(AdMediationSdk::IsBannerShown("banner"));
}

TEST_F(AdsTest, WithoutUnitsNothingIsReadyAndThereIsNoBanner) {
    Ref<AdvertisementManager> ads = ReadyAds(nullptr, AdSettings([](ApplovinSettings& s) {
                                                 s.InterstitialAdUnitId = s.RewardedAdUnitId = s.BannerAdUnitId = "";
                                             }));
    EXPECT_FALSE(ads->CurrentAdvertisement()->IsInterstitialReady());
    EXPECT_FALSE(ads->CurrentAdvertisement()->IsVideoReady());
    EXPECT_TRUE(ads->CurrentAdvertisement()->IsBannerReady()) << "the network always says it has a banner";
    // True here means that the request was not refused. The loop below checks that neither the
    // show nor the hide reaches the SDK as a banner call.
    EXPECT_TRUE(ads->ShowBanner(""));
    ads->HideBanner();
    for (const engine::AdMediationCall& call : AdMediationSdk::calls())
        EXPECT_TRUE(call.name.find("Banner") == std::string::npos) << call.name;
}

// Revenue is sent when it is finite and at least 0. A test for negative numbers alone would not be
// enough: comparisons with NaN are false and positive infinity is not negative, so both would slip
// through.
TEST_F(AdsTest, PaidImpressionsGoToTheRevenueBackEnd) {
    struct Case {
        double revenue;
        bool sent;
    };
    const Case cases[] = {{-1, false},
                          {0, true},
                          {0.25, true},
                          {std::numeric_limits<double>::quiet_NaN(), false},
                          {-std::numeric_limits<double>::infinity(), false},
                          {std::numeric_limits<double>::infinity(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revenue);
        FreshWorld();
        AdMediationSdk::SetCountryCode("DE");
        Ref<AdvertisementManager> ads = ReadyAds();
        AdMediationSdk::QueueShow(AdFormat::Rewarded, {AdShowOutcome::Watched, c.revenue});
        ads->ShowVideo(nullptr, "p");
        StepSeconds(4);
        const auto& revenues = RecordingAnalyticsImplementation::Revenues();
        ASSERT_EQ(revenues.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        EXPECT_EQ(revenues[0].AdUnitIdentifier, "video");
        EXPECT_EQ(revenues[0].Currency, "USD");
        EXPECT_EQ(revenues[0].Value, c.revenue);
        EXPECT_EQ(revenues[0].Location, "DE");
        EXPECT_EQ(std::count(test::Calls().begin(), test::Calls().end(), "Custom.SendAdRevenue()"), 0)
            << "only the revenue back end";
    }
}

TEST_F(AdsTest, WithoutSettingsTheDummyIsReadyAtOnceAndNeverHasAnAd) {
    int initialized = 0;
    Ref<SceneObject> object = SceneObject::Create("AdvertisementManager");
    // While the object is inactive the component's set-up does not run, which leaves time to
    // subscribe. Without settings the initialized event is raised during set-up itself, so a
    // handler added after activation would miss it.
    object->SetActive(false);
    object->AddComponent<AdvertisementManager>()->OnInitialized.Add([&] { ++initialized; });
    object->SetActive(true);
    Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    EXPECT_EQ(initialized, 1) << "raised inside the manager's own set-up";
    EXPECT_TRUE(dynamic_cast<DummyAdvertisement*>(ads->CurrentAdvertisement().get()));
    ads->ShowVideo(Recorded(), "p");
    EXPECT_EQ(test::TakeCalls().back(), "callback(false)");
    EXPECT_TRUE(AdMediationSdk::calls().empty());
}

// A display or reward event has no caller to answer unless a show is pending. The second half runs
// a show to its close, where display gives the one answer and the hidden event gives none.
TEST_F(AdsTest, SdkEventsWithNoShowPendingAreIgnored) {
    Ref<AdvertisementManager> ads = ReadyAds();
    AdMediationSdk::Interstitial().OnAdDisplayedEvent.Invoke("inter", {});
    AdMediationSdk::Rewarded().OnAdReceivedRewardEvent.Invoke("video", {});
    EXPECT_TRUE(test::TakeCalls().empty());
    // An interstitial reports at display; its hidden event later adds nothing.
    ads->ShowInterstitial("win_screen", Recorded());
    StepSeconds(4);
    const Calls calls = test::TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "callback(true)"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "callback(false)"), 0);
}

// The save holds a plain integer, so it can carry a number outside the enum. Reading 7 must give
// None with one warning that names the key, and the manager's start must then send no canceled
// event.
TEST_F(AdsTest, AStoredAdTypeThatIsNoAdTypeReadsAsNone) {
    engine::SaveFiles::Save("last_ad_type", 7);
    EXPECT_EQ(StatisticsManager::Instance().LastAdType(), AdType::None);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "last_ad_type"), 1u);
    MakeAds();
    EXPECT_TRUE(test::TakeCalls().empty()) << "no ad to report";
}

}  // namespace
}  // namespace game::testing
