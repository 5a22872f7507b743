#pragma once

#include <string>

#include "framework/core/singletons/SingletonComponent.h"
#include "services/rate/RateSettings.h"

namespace game {

// Decides when to ask for a rating, opens the rating popup and the store page, remembers whether the game was rated
// and reports every answer ("rate_us").
class RateManager : public SingletonComponent<RateManager> {
    ENGINE_TYPE(RateManager, SingletonComponent<RateManager>)

public:
    Ref<game::RateSettings> _rateSettings;
    int _hoursBetweenShows = 0;
    int _minutesIngameBeforeFirstShow = 0;

    void TryShowRatePopup();
    bool CanShow();
    // Opens the store page and marks the game rated, unless it is rated already and not forced.
    void TryRateApp(bool force);
    void InvokeRateEvent(int mark, const std::string& showReason);

    bool IsGameRated() const;
    void SetIsGameRated(bool value);
    int ShowsCount() const;
    void SetShowsCount(int value);
    DateTime LastShowedRateDate() const;
    void SetLastShowedRateDate(const DateTime& value);
    const Ref<game::RateSettings>& RateSettings() const { return _rateSettings; }

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
