/*
 * Decides when to ask the player for a rating, opens the store link and sends the rating event.
 * The rated flag, show count and last show date live in save files and are read afresh at each
 * check, so the decision carries over between runs. TryShowRatePopup obeys that decision, while
 * TryRateApp looks only at the rated flag and its force argument.
 */
#include "services/rate/RateManager.h"

#include "framework/core/statistics/SessionManager.h"
#include "framework/ui/RequiredField.h"
#include "framework/ui/screens/ScreensManager.h"
#include "platform/os/UrlOpener.h"
#include "platform/storage/SaveFiles.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rate/RatePopup.h"

namespace game {

namespace {

using Keys = AnalyticsKeys::RateUs;

// These keys name values in players' saves; renaming one makes its value read as the default
// again.
constexpr const char* kLastShowedRateDateKey = "LastShowedRateDate";
constexpr const char* kRateShowsCountKey = "RateShowsCount";
constexpr const char* kIsGameRatedKey = "is_game_rated";

}  // namespace

void RateManager::TryShowRatePopup() {
    if (CanShow()) ScreensManager::Instance()->ShowPopup<RatePopup>();
}

bool RateManager::CanShow() {
    // The test switch comes first and overrides the rated flag and both waiting times.
    if (_rateSettings && _rateSettings->TestShow) return true;
    const int shows = ShowsCount();
    if (shows >= 1) {
        if (IsGameRated()) return false;
        // With 24 hours set, a show 30 hours ago allows another and one 20 hours ago does not. If
        // no date was saved, it loads as DateTime::MinValue, so the wait counts as long over.
        return (engine::Clock::Now() - LastShowedRateDate()).TotalHours() >= _hoursBetweenShows;
    }
    // The first show does not look at the rated flag.
    return SessionManager::Instance()->IngameTimeMinutes() >= static_cast<float>(_minutesIngameBeforeFirstShow);
}

void RateManager::TryRateApp(bool force) {
    // Force lets a player who is already rated open the store page again.
    if (IsGameRated() && !force) return;
    // A bad address only fails to open; the player is counted as rated all the same.
    if (RequiredField(*this, _rateSettings, "_rateSettings")) engine::UrlOpener::Open(_rateSettings->AppLink());
    SetIsGameRated(true);
}

void RateManager::InvokeRateEvent(int mark, const std::string& showReason) {
    AnalyticsParameters parameters;
    // An empty reason is sent as IdleShow, so the parameter is always filled in.
    parameters.Set(Keys::Parameters::Reason, showReason.empty() ? std::string(Keys::Values::IdleShow) : showReason);
    parameters.Set(Keys::Parameters::Result, std::to_string(mark));
    // CustomEvents is 10, the bits 2 and 8, so it matches Appmetrica and Appsflyer but not Editor,
    // since 10 & 1 is 0. Appsflyer's SendEvent is empty, which leaves Appmetrica to report the
    // event.
    AnalyticsManager::Instance()->SendEvent(Keys::RateUsEvent, parameters, AnalyticsType::CustomEvents);
}

bool RateManager::IsGameRated() const {
    return engine::SaveFiles::Load(kIsGameRatedKey, false);
}
void RateManager::SetIsGameRated(bool value) {
    engine::SaveFiles::Save(kIsGameRatedKey, value);
}
int RateManager::ShowsCount() const {
    // A save without the key counts as no shows, which sends CanShow down its first-show path.
    return engine::SaveFiles::Load(kRateShowsCountKey, 0);
}
void RateManager::SetShowsCount(int value) {
    engine::SaveFiles::Save(kRateShowsCountKey, value);
}
DateTime RateManager::LastShowedRateDate() const {
    return engine::SaveFiles::Load(kLastShowedRateDateKey, DateTime::MinValue);
}
void RateManager::SetLastShowedRateDate(const DateTime& value) {
    engine::SaveFiles::Save(kLastShowedRateDateKey, value);
}

void RateManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rateSettings", _rateSettings);
    v("_hoursBetweenShows", _hoursBetweenShows);
    v("_minutesIngameBeforeFirstShow", _minutesIngameBeforeFirstShow);
}

}  // namespace game
