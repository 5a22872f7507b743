#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// What the statistics store needs from the common-level framework, which is built elsewhere and fills these.
// Empty functions mean: no common-level framework in this game. Cleared by engine::Reset().
struct StatisticsSeams {
    // CommonLevelsManager.HasInstance
    std::function<bool()> CommonLevelsManagerHasInstance;
    // CommonLocationsSettings.LocationByIndex(i): the names of that location's levels, in order.
    std::function<std::vector<std::string>(int locationIndex)> CommonLocationsSettingsLocationByIndex;
    // How many distinct locations the catalogue has (tutorial plus normal). Indices past it repeat earlier
    // locations, so the migration walk stops there; empty = walk every index.
    std::function<int()> CommonLocationsSettingsLocationsCount;

    static StatisticsSeams& Instance();
};

}  // namespace game
