/*
 * Simulates an ad network in memory: each call changes one shared state, and the outcome comes
 * back later as an event. Loads and shows take their outcome from a scripted queue first and
 * otherwise from the current mode. Schedule stores an answer with its due time, and Poll, posted
 * to the engine while answers wait, raises those that have come due. Load outcomes are settled
 * when the load is requested, so a later change of mode or script does not alter an answer already
 * waiting. A reset replaces the whole state, including subscribers, scripts, tallies and pending
 * answers.
 */
#include "platform/sdk/AdMediationSdk.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/ResetHooks.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

constexpr const char* kNetworkName = "StandIn";
// Goes out with every failed load, whether the failure was scripted, drawn or due to an empty unit
// id.
constexpr int kNoFillErrorCode = 204;

// due is an absolute real time in seconds, not a delay; order is unique within one state and
// settles ties.
struct PendingAnswer {
    double due = 0;
    unsigned long long order = 0;
    std::function<void()> raise;
};

// Both flags can be true at once: a unit holding an ad may be loading again.
struct UnitState {
    bool ready = false;
    bool loading = false;
};

struct BannerState {
    bool created = false;
    bool shown = false;
};

// The two-slot arrays are indexed by Index(format), so only formats with the values 0 and 1 may
// reach them.
struct State {
    AdNetworkMode mode = AdNetworkMode::AlwaysReady;
    AdNetworkTimings timings;
    std::string sdkKey;
    bool initializing = false;
    bool initialized = false;
    std::string countryCode = "US";
    Event<> initializedEvent;
    AdFormatEvents interstitial;
    AdFormatEvents rewarded;
    AdFormatEvents banner;
    AdFormatEvents mrec;
    std::array<std::map<std::string, UnitState>, 2> units;
    std::array<std::deque<AdLoadOutcome>, 2> scriptedLoads;
    std::array<std::deque<AdScriptedShow>, 2> scriptedShows;
    std::array<AdFormatTally, 2> tallies;
    std::map<std::string, BannerState> banners;
    std::vector<AdMediationCall> calls;
    std::vector<PendingAnswer> answers;
    unsigned long long nextOrder = 0;
    bool pollPosted = false;
    Random random{0};
};

// The reset hook is registered once, on first use. It assigns over the same object, so a State
// reference outlives a reset while references into its maps and lists do not.
State& Sdk() {
    static State state;
    static const bool registered = (ResetHooks::Add([] { state = State{}; }), true);
    (void)registered;
    return state;
}

std::size_t Index(AdFormat format) {
    return static_cast<std::size_t>(format);
}

AdFormatEvents& EventsOf(AdFormat format) {
    return format == AdFormat::Interstitial ? Sdk().interstitial : Sdk().rewarded;
}

void Record(const char* name, const std::string& adUnit = {}) {
    Sdk().calls.push_back({name, adUnit});
}

void Poll();

// pollPosted keeps at most one Poll posted, however many answers are scheduled before it runs.
void SchedulePoll() {
    State& sdk = Sdk();
    if (sdk.pollPosted) return;
    sdk.pollPosted = true;
    Engine::Instance().Post(Poll);
}

// The delay counts in real time, so the game's time scale has no effect on it. Even a delay of 0
// goes through Poll; nothing is raised from here.
void Schedule(double delay, std::function<void()> raise) {
    State& sdk = Sdk();
    sdk.answers.push_back({Time::realtimeSinceStartupAsDouble() + delay, sdk.nextOrder++, std::move(raise)});
    SchedulePoll();
}

// Raises every answer that is due, in the order of its time and then of its scheduling. A handler that throws ends
// only its own answer.
void Poll() {
    State& sdk = Sdk();
    // Cleared first, so that SchedulePoll can post the next pass, both below and from a handler.
    sdk.pollPosted = false;
    const double now = Time::realtimeSinceStartupAsDouble();
    std::vector<PendingAnswer> due;
    std::vector<PendingAnswer> later;
    // Due answers are moved out before any is raised, because a handler may call Schedule and grow
    // sdk.answers. What it adds waits for a later pass, even with no delay.
    for (auto& answer : sdk.answers) (answer.due <= now + 1e-6 ? due : later).push_back(std::move(answer));
    sdk.answers = std::move(later);
    if (!sdk.answers.empty()) SchedulePoll();
    // std::sort does not keep equal elements in order, so order decides: answers 4 and 5, both due
    // at 3.0, are raised as 4, then 5.
    std::sort(due.begin(), due.end(), [](const PendingAnswer& a, const PendingAnswer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& answer : due) {
        try {
            answer.raise();
        } catch (...) {
            Debug::LogException(std::current_exception(), "ad SDK callback");
        }
    }
}

AdInfo InfoFor(const std::string& adUnit, double revenue = -1) {
    return {adUnit, kNetworkName, "", revenue};
}

// Raised through the events of the moment: a reset in between drops the answer with the state it belonged to.
using FormatEvent = Event<const std::string&, const AdInfo&> AdFormatEvents::*;
// The closure owns a copy of the unit id, as the caller's string may be gone by the time Poll runs
// it.
std::function<void()> Raise(AdFormat format, FormatEvent event, const std::string& adUnit, double revenue = -1) {
    return [format, event, adUnit, revenue] { (EventsOf(format).*event).Invoke(adUnit, InfoFor(adUnit, revenue)); };
}

// A scripted outcome is used up by one load and overrides the mode; queues are per format, not per
// unit.
bool DrawLoadFill(AdFormat format) {
    State& sdk = Sdk();
    auto& scripted = sdk.scriptedLoads[Index(format)];
    if (!scripted.empty()) {
        const AdLoadOutcome outcome = scripted.front();
        scripted.pop_front();
        return outcome == AdLoadOutcome::Fill;
    }
    switch (Sdk().mode) {
        case AdNetworkMode::AlwaysReady:
            return true;
        case AdNetworkMode::NeverReady:
            return false;
        case AdNetworkMode::Random:
            return sdk.random.Range(0, 2) == 0;
    }
    return false;
}

// Without a script, modes other than Random give a default AdScriptedShow. The random draw covers
// only kDraws, so it never yields Clicked or HiddenBeforeReward.
AdScriptedShow DrawShow(AdFormat format) {
    State& sdk = Sdk();
    auto& scripted = sdk.scriptedShows[Index(format)];
    if (!scripted.empty()) {
        const AdScriptedShow show = scripted.front();
        scripted.pop_front();
        return show;
    }
    if (Sdk().mode != AdNetworkMode::Random) return {};
    static constexpr AdShowOutcome kDraws[] = {AdShowOutcome::Watched, AdShowOutcome::ClosedEarly,
                                               AdShowOutcome::DisplayFailed};
    return {kDraws[sdk.random.Range(0, 3)], -1};
}

// Uses find, so asking about an unknown unit does not create an entry for it.
bool IsReady(AdFormat format, const std::string& adUnit) {
    const auto& units = Sdk().units[Index(format)];
    auto it = units.find(adUnit);
    return it != units.end() && it->second.ready;
}

void Load(AdFormat format, const std::string& adUnit) {
    State& sdk = Sdk();
    // Counts requests, not answers: two calls in a row for one unit give loads 2 but a single
    // filled or failed.
    ++sdk.tallies[Index(format)].loads;
    UnitState& unit = sdk.units[Index(format)][adUnit];
    // The load under way answers for both.
    if (unit.loading) return;
    unit.loading = true;
    // A network serves no ad to a unit without an id.
    const bool fills = DrawLoadFill(format) && !adUnit.empty();
    Schedule(Sdk().timings.load, [format, adUnit, fills] {
        State& state = Sdk();
        // Looked up again by id, since a reference taken at request time could dangle after a
        // reset.
        UnitState& answered = state.units[Index(format)][adUnit];
        answered.loading = false;
        // A failed reload keeps an ad that is already held. Flags and tally are updated before the
        // event, so a handler can show the ad or start another load at once.
        answered.ready = answered.ready || fills;
        AdFormatTally& tally = state.tallies[Index(format)];
        if (fills) {
            ++tally.filled;
            EventsOf(format).OnAdLoadedEvent.Invoke(adUnit, InfoFor(adUnit));
        } else {
            ++tally.failed;
            EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnit, kNoFillErrorCode);
        }
    });
}

void Show(AdFormat format, const std::string& adUnit) {
    State& sdk = Sdk();
    UnitState& unit = sdk.units[Index(format)][adUnit];
    // A unit that is not ready fails without drawing, which leaves the scripted shows for a later,
    // ready one.
    AdScriptedShow show = unit.ready ? DrawShow(format) : AdScriptedShow{AdShowOutcome::DisplayFailed, -1};
    // Any attempt spends the ad, a failed display included; the unit needs a new load before it
    // can show again.
    unit.ready = false;
    ++sdk.tallies[Index(format)].shows[static_cast<std::size_t>(show.outcome)];

    if (show.outcome == AdShowOutcome::DisplayFailed) {
        Schedule(0, Raise(format, &AdFormatEvents::OnAdDisplayFailedEvent, adUnit));
        return;
    }
    const double onScreen = Sdk().timings.onScreen;
    const bool rewarded = format == AdFormat::Rewarded;
    Schedule(0, Raise(format, &AdFormatEvents::OnAdDisplayedEvent, adUnit));
    Schedule(0, Raise(format, &AdFormatEvents::OnAdRevenuePaidEvent, adUnit, show.revenue));
    // With onScreen 4, a watched rewarded ad gives the reward and then hidden at 4, while one
    // closed early gives only hidden at 2. HiddenBeforeReward swaps the first pair, and the order
    // of the Schedule calls is what fixes it.
    switch (show.outcome) {
        case AdShowOutcome::Clicked:
            Schedule(0, Raise(format, &AdFormatEvents::OnAdClickedEvent, adUnit));
            [[fallthrough]];
        case AdShowOutcome::Watched:
            if (rewarded) Schedule(onScreen, Raise(format, &AdFormatEvents::OnAdReceivedRewardEvent, adUnit));
            Schedule(onScreen, Raise(format, &AdFormatEvents::OnAdHiddenEvent, adUnit));
            break;
        case AdShowOutcome::ClosedEarly:
            Schedule(onScreen / 2, Raise(format, &AdFormatEvents::OnAdHiddenEvent, adUnit));
            break;
        case AdShowOutcome::HiddenBeforeReward:
            Schedule(onScreen, Raise(format, &AdFormatEvents::OnAdHiddenEvent, adUnit));
            if (rewarded) Schedule(onScreen, Raise(format, &AdFormatEvents::OnAdReceivedRewardEvent, adUnit));
            break;
        case AdShowOutcome::DisplayFailed:
            break;
    }
}

}  // namespace

void AdMediationSdk::SetSdkKey(const std::string& key) {
    Record("SetSdkKey");
    Sdk().sdkKey = key;
}

void AdMediationSdk::InitializeSdk() {
    Record("InitializeSdk");
    State& sdk = Sdk();
    // Repeated calls are recorded but lead to one event; the initialized flag is set before that
    // event is raised.
    if (sdk.initializing || sdk.initialized) return;
    sdk.initializing = true;
    Schedule(0, [] {
        State& state = Sdk();
        state.initializing = false;
        state.initialized = true;
        state.initializedEvent.Invoke();
    });
}

bool AdMediationSdk::IsInitialized() {
    return Sdk().initialized;
}

void AdMediationSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

std::string AdMediationSdk::CountryCode() {
    return Sdk().countryCode;
}

bool AdMediationSdk::IsInterstitialReady(const std::string& adUnit) {
    return IsReady(AdFormat::Interstitial, adUnit);
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnit) {
    Record("LoadInterstitial", adUnit);
    Load(AdFormat::Interstitial, adUnit);
}

void AdMediationSdk::ShowInterstitial(const std::string& adUnit) {
    Record("ShowInterstitial", adUnit);
    Show(AdFormat::Interstitial, adUnit);
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnit) {
    return IsReady(AdFormat::Rewarded, adUnit);
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnit) {
    Record("LoadRewardedAd", adUnit);
    Load(AdFormat::Rewarded, adUnit);
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnit) {
    Record("ShowRewardedAd", adUnit);
    Show(AdFormat::Rewarded, adUnit);
}

void AdMediationSdk::CreateBanner(const std::string& adUnit, AdBannerPosition /*position*/) {
    Record("CreateBanner", adUnit);
    Sdk().banners[adUnit].created = true;
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnit, const Color& /*color*/) {
    Record("SetBannerBackgroundColor", adUnit);
}

// Showing a banner that was not created leaves it hidden, and creating it afterwards does not show
// it; ShowBanner has to be called again.
void AdMediationSdk::ShowBanner(const std::string& adUnit) {
    Record("ShowBanner", adUnit);
    BannerState& banner = Sdk().banners[adUnit];
    banner.shown = banner.created;
}

// The banner stays created, so a later ShowBanner brings it back.
void AdMediationSdk::HideBanner(const std::string& adUnit) {
    Record("HideBanner", adUnit);
    Sdk().banners[adUnit].shown = false;
}

Event<>& AdMediationSdk::OnSdkInitializedEvent() {
    return Sdk().initializedEvent;
}
AdFormatEvents& AdMediationSdk::Interstitial() {
    return Sdk().interstitial;
}
AdFormatEvents& AdMediationSdk::Rewarded() {
    return Sdk().rewarded;
}
AdFormatEvents& AdMediationSdk::Banner() {
    return Sdk().banner;
}
AdFormatEvents& AdMediationSdk::MRec() {
    return Sdk().mrec;
}

// Applies from the next draw on; scripted outcomes still go first.
void AdMediationSdk::SetMode(AdNetworkMode mode) {
    Sdk().mode = mode;
}

void AdMediationSdk::SetSeed(int seed) {
    Sdk().random.InitState(seed);
}

// Pending answers keep the due time they were scheduled with.
void AdMediationSdk::SetTimings(const AdNetworkTimings& timings) {
    Sdk().timings = timings;
}

void AdMediationSdk::SetCountryCode(const std::string& code) {
    Sdk().countryCode = code;
}

void AdMediationSdk::QueueLoad(AdFormat format, AdLoadOutcome outcome) {
    Sdk().scriptedLoads[Index(format)].push_back(outcome);
}

// Queued shows are taken in order, one for each show of a ready unit in this format.
void AdMediationSdk::QueueShow(AdFormat format, AdScriptedShow show) {
    Sdk().scriptedShows[Index(format)].push_back(show);
}

// Refers to the live log, so the next recorded call may invalidate iterators into it.
const std::vector<AdMediationCall>& AdMediationSdk::calls() {
    return Sdk().calls;
}

const AdFormatTally& AdMediationSdk::tally(AdFormat format) {
    return Sdk().tallies[Index(format)];
}

bool AdMediationSdk::IsBannerShown(const std::string& adUnit) {
    auto it = Sdk().banners.find(adUnit);
    return it != Sdk().banners.end() && it->second.shown;
}

bool AdMediationSdk::IsBannerCreated(const std::string& adUnit) {
    auto it = Sdk().banners.find(adUnit);
    return it != Sdk().banners.end() && it->second.created;
}

const std::string& AdMediationSdk::sdkKey() {
    return Sdk().sdkKey;
}

}  // namespace engine
