/*
 * Drives the ad SDK through its static calls and checks which events come back, in which order and
 * at which frame. Listeners turn each event into a text with a frame number, so a whole show can
 * be compared as one list. Loads and shows are only requests: their answers arrive while Step runs
 * frames. Outcomes come from queued scripts where there are any, otherwise from the current mode.
 * Tests that need a clean state in mid-run call FreshEngine, and must register the listeners again
 * if they want to see events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/os/UrlOpener.h"
#include "platform/sdk/AdMediationSdk.h"
#include "support/EngineTest.h"

namespace {

using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdMediationSdk;
using engine::AdShowOutcome;
using Events = std::vector<std::string>;

// Every event the SDK raises, as "<format>.<event>@<n>": n frames counted since the mark had passed when it came
// (answers come at the start of a frame, before its clock advances: "@0" is the start of the next frame).
class AdMediationSdkTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ListenAll();
    }

    // Kept apart from SetUp because a test that calls FreshEngine has to attach the listeners to
    // the new state.
    void ListenAll() {
        Listen("interstitial", AdMediationSdk::Interstitial());
        Listen("rewarded", AdMediationSdk::Rewarded());
        AdMediationSdk::OnSdkInitializedEvent().Add([this] { Record("sdk.initialized"); });
    }

    void Listen(const std::string& format, engine::AdFormatEvents& sdkEvents) {
        // Builds one handler for all events that share the ad info signature. The inner lambda
        // copies format and the name pointer, which stays valid because the names passed in are
        // string literals. Failed loads have another signature, and revenue needs the amount, so
        // those two are written out.
        auto on = [this, format](const char* name) {
            return [this, format, name](const std::string&, const engine::AdInfo&) { Record(format + "." + name); };
        };
        sdkEvents.OnAdLoadedEvent.Add(on("loaded"));
        sdkEvents.OnAdLoadFailedEvent.Add([this, format](const std::string&, int) { Record(format + ".loadFailed"); });
        sdkEvents.OnAdDisplayedEvent.Add(on("displayed"));
        sdkEvents.OnAdDisplayFailedEvent.Add(on("displayFailed"));
        sdkEvents.OnAdClickedEvent.Add(on("clicked"));
        sdkEvents.OnAdHiddenEvent.Add(on("hidden"));
        sdkEvents.OnAdReceivedRewardEvent.Add(on("reward"));
        sdkEvents.OnAdRevenuePaidEvent.Add([this, format](const std::string&, const engine::AdInfo& info) {
            // The amount is written in hundredths as a whole number, which keeps float formatting
            // out of the comparison: 0.5 becomes "revenue(50)".
            Record(format + ".revenue(" + std::to_string(static_cast<int>(info.Revenue * 100)) + ")");
        });
    }

    void Record(const std::string& event) {
        events.push_back(event + "@" + std::to_string(engine::Time::frameCount() - startFrame));
    }

    // Loads one ad of each format and lets them arrive.
    void LoadBoth() {
        AdMediationSdk::LoadInterstitial("inter");
        AdMediationSdk::LoadRewardedAd("video");
        // A load is answered after 30 frames, so 32 frames cover both. The list is then emptied so
        // that a test sees only what it causes afterwards.
        Step(32);
        events.clear();
    }

    // Makes later events count from the current frame. Without a call, numbers count from frame 0.
    void Mark() { startFrame = engine::Time::frameCount(); }

    Events events;
    int64_t startFrame = 0;
};

TEST_F(AdMediationSdkTest, AnswersComeAtLaterFramesNeverInsideTheCall) {
    Mark();
    AdMediationSdk::SetSdkKey("secret");
    AdMediationSdk::InitializeSdk();
    AdMediationSdk::LoadInterstitial("inter");
    // Nothing may be raised inside the calls themselves, so callers never have to cope with a
    // listener running before the call returns.
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, Events{"sdk.initialized@0"});
    EXPECT_TRUE(AdMediationSdk::IsInitialized());
    // Initialization was answered in the first frame, but the load takes 0.5 s, which is 30
    // frames.
    EXPECT_FALSE(AdMediationSdk::IsInterstitialReady("inter"));
    Step(30);
    EXPECT_EQ(events.back(), "interstitial.loaded@30") << "0.5 s of real time, at the start of the next frame";
    EXPECT_TRUE(AdMediationSdk::IsInterstitialReady("inter"));
    EXPECT_EQ(AdMediationSdk::sdkKey(), "secret");
}

TEST_F(AdMediationSdkTest, ShowsFollowTheirScriptedOutcome) {
    struct Case {
        AdFormat format;
        AdShowOutcome outcome;
        Events events;
    };
    // The lists also fix the order within one frame. Watched and HiddenBeforeReward both end at
    // frame 180, but with reward and hidden swapped, so game code has to handle either order.
    // ClosedEarly ends at 90 and brings no reward.
    const Case cases[] = {
        {AdFormat::Interstitial,
         AdShowOutcome::Watched,
         {"interstitial.displayed@0", "interstitial.revenue(50)@0", "interstitial.hidden@180"}},
        {AdFormat::Rewarded,
         AdShowOutcome::Watched,
         {"rewarded.displayed@0", "rewarded.revenue(50)@0", "rewarded.reward@180", "rewarded.hidden@180"}},
        {AdFormat::Rewarded,
         AdShowOutcome::ClosedEarly,
         {"rewarded.displayed@0", "rewarded.revenue(50)@0", "rewarded.hidden@90"}},
        {AdFormat::Rewarded, AdShowOutcome::DisplayFailed, {"rewarded.displayFailed@0"}},
        {AdFormat::Rewarded,
         AdShowOutcome::Clicked,
         {"rewarded.displayed@0", "rewarded.revenue(50)@0", "rewarded.clicked@0", "rewarded.reward@180",
          "rewarded.hidden@180"}},
        {AdFormat::Rewarded,
         AdShowOutcome::HiddenBeforeReward,
         {"rewarded.displayed@0", "rewarded.revenue(50)@0", "rewarded.hidden@180", "rewarded.reward@180"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        FreshEngine();
        ListenAll();
        LoadBoth();
        // The script must be queued before the show. Its second value is the revenue, which
        // appears as 50 in the expected events.
        AdMediationSdk::QueueShow(c.format, {c.outcome, 0.5});
        // Loading has already used 32 frames, so the mark is set right before the show to make its
        // first answer "@0".
        Mark();
        if (c.format == AdFormat::Interstitial) {
            AdMediationSdk::ShowInterstitial("inter");
        } else {
            AdMediationSdk::ShowRewardedAd("video");
        }
        EXPECT_TRUE(events.empty());
        // The ad is consumed by the call itself, before any event has been raised.
        EXPECT_FALSE(c.format == AdFormat::Interstitial ? AdMediationSdk::IsInterstitialReady("inter")
                                                        : AdMediationSdk::IsRewardedAdReady("video"))
            << "a shown ad is used up";
        // The longest show ends at frame 180, so 200 frames also reveal any event that comes too
        // late or twice.
        Step(200);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(AdMediationSdk::tally(c.format).Shows(c.outcome), 1);
    }
}

TEST_F(AdMediationSdkTest, ModesDecideWhatNobodyScripted) {
    AdMediationSdk::SetMode(engine::AdNetworkMode::NeverReady);
    AdMediationSdk::LoadInterstitial("inter");
    AdMediationSdk::LoadInterstitial("inter");  // a load during a load: the one under way answers
    Step(32);
    EXPECT_EQ(events, Events{"interstitial.loadFailed@30"});
    // The tally counts both requests, but only one answer came, so there is one failure and one
    // event.
    EXPECT_EQ(AdMediationSdk::tally(AdFormat::Interstitial).loads, 2);
    EXPECT_EQ(AdMediationSdk::tally(AdFormat::Interstitial).failed, 1);
    AdMediationSdk::ShowInterstitial("inter");
    Step();
    // The show was requested at frame 32, after the 32 steps above, and answered at the start of
    // the next frame before the clock moved on.
    EXPECT_EQ(events.back(), "interstitial.displayFailed@32") << "nothing to show";

    // A script comes first; empty units never fill.
    AdMediationSdk::QueueLoad(AdFormat::Rewarded, AdLoadOutcome::Fill);
    AdMediationSdk::LoadRewardedAd("video");
    AdMediationSdk::SetMode(engine::AdNetworkMode::AlwaysReady);
    AdMediationSdk::LoadInterstitial("");
    Step(32);
    EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady("video"));
    EXPECT_FALSE(AdMediationSdk::IsInterstitialReady(""));
}

TEST_F(AdMediationSdkTest, TheRandomModeHasItsOwnSeededGenerator) {
    // Plays 24 rounds with the given seed and returns one character for each, 'F' for a fill and
    // '-' for none. Two runs can then be compared as plain strings.
    auto run = [this](int seed) {
        FreshEngine();
        // The engine's generator gets a known seed so that its state can be compared at the end
        // with a generator that never drew a number.
        engine::Engine::Instance().random().InitState(7);
        AdMediationSdk::SetMode(engine::AdNetworkMode::Random);
        AdMediationSdk::SetSeed(seed);
        std::string fills;
        for (int i = 0; i < 24; ++i) {
            AdMediationSdk::LoadRewardedAd("video");
            Step(31);
            fills += AdMediationSdk::IsRewardedAdReady("video") ? 'F' : '-';
            // A ready ad is shown so that it is used up and the next round depends on a new load.
            // The 200 frames that follow let the show finish.
            if (AdMediationSdk::IsRewardedAdReady("video")) AdMediationSdk::ShowRewardedAd("video");
            Step(200);
        }
        EXPECT_EQ(engine::Engine::Instance().random().State(), engine::Random(7).State())
            << "the game's draws are untouched";
        return fills;
    };
    const std::string first = run(3);
    EXPECT_EQ(run(3), first);
    EXPECT_NE(run(4), first);
    // Both characters must occur, otherwise equal strings for the same seed would prove nothing
    // about random results.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    const engine::AdFormatTally& tally = AdMediationSdk::tally(AdFormat::Rewarded);
    // Counts are summed, so zero means neither outcome came up. In these tests both appear only
    // when queued by a script.
    EXPECT_EQ(tally.Shows(AdShowOutcome::Clicked) + tally.Shows(AdShowOutcome::HiddenBeforeReward), 0);
}

TEST_F(AdMediationSdkTest, TheBannerShowsOnlyOnceCreatedAndAResetForgetsEverything) {
    // Showing a banner that does not exist yet has no effect.
    AdMediationSdk::ShowBanner("banner");
    EXPECT_FALSE(AdMediationSdk::IsBannerShown("banner"));
    AdMediationSdk::CreateBanner("banner", engine::AdBannerPosition::BottomCenter);
    AdMediationSdk::ShowBanner("banner");
    EXPECT_TRUE(AdMediationSdk::IsBannerShown("banner"));
    AdMediationSdk::HideBanner("banner");
    EXPECT_FALSE(AdMediationSdk::IsBannerShown("banner"));
    AdMediationSdk::LoadInterstitial("inter");
    engine::UrlOpener::Open("https://example.com/store");
    engine::Reset();
    // The load would have been answered after 30 frames, so 40 frames prove that it was dropped
    // and is not merely late.
    Step(40);
    EXPECT_TRUE(AdMediationSdk::calls().empty());
    EXPECT_FALSE(AdMediationSdk::IsBannerCreated("banner"));
    EXPECT_FALSE(AdMediationSdk::IsInterstitialReady("inter")) << "the load under way went with the reset";
    EXPECT_TRUE(engine::UrlOpener::opened().empty());
}

}  // namespace
