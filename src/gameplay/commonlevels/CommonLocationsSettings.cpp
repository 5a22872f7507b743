/*
 * Maps the saved location and level indices to catalogue entries, treating the tutorial list and
 * the normal list as one sequence. The position itself lives in StatisticsManager, while index
 * lookup and numbering go through CatalogueIndexing. CurrentLocation may write that position;
 * NextLocation and IsTutorialSequence only read it, so they answer for wherever it was last left.
 */
#include "gameplay/commonlevels/CommonLocationsSettings.h"

#include <limits>

#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/levels/CatalogueIndexing.h"
#include "gameplay/levels/LocationsSettings.h"

namespace game {

namespace {

constexpr const char* LocationIndexKey = "current_location_index";
constexpr const char* LevelIndexKey = "current_location_level_index";

int SavedLocationIndex() {
    return LocationsSettings::SavedIndex(StatisticsManager::Instance().CurrentLocationIndex(), LocationIndexKey);
}

int CountLevels(const std::vector<CommonLocationInfo>& infos) {
    size_t count = 0;
    for (const CommonLocationInfo& location : infos) count += location.LevelInfos.size();
    return static_cast<int>(count);
}

}  // namespace

CommonLocationInfo* CommonLocationsSettings::CurrentLocation() {
    StatisticsManager& statistics = StatisticsManager::Instance();
    // Every move steps one location on, so after one move per location every normal location was seen: a
    // catalogue whose locations are all empty ends here instead of looping for ever.
    const int moves = LocationsCount();
    // The bound is inclusive because the start position is checked too: with 3 locations there are
    // up to 4 checks, one at the start and one after each of three moves.
    for (int move = 0; move <= moves; ++move) {
        const int locationIndex = SavedLocationIndex();
        CommonLocationInfo* location = LocationByIndex(locationIndex);
        if (!location) return nullptr;
        const int levelIndex = LocationsSettings::SavedIndex(statistics.CurrentLocationLevelIndex(), LevelIndexKey);
        // A level index equal to the count means the location is played out: with 5 levels, 0 to 4
        // stay here and 5 moves on. An empty location fails for every index.
        if (static_cast<size_t>(levelIndex) < location->LevelInfos.size()) return location;
        // The level index counts within one location, so keeping the old value would skip the
        // first levels of the next one.
        statistics.SetCurrentLocationLevelIndex(0);
        // At the largest int the index stays put, since adding one would overflow.
        if (locationIndex < std::numeric_limits<int>::max()) statistics.SetCurrentLocationIndex(locationIndex + 1);
    }
    Debug::LogError("CommonLocationsSettings " + name() + ": no location has a level");
    return nullptr;
}

CommonLocationInfo* CommonLocationsSettings::NextLocation() {
    const int index = SavedLocationIndex();
    // The saved level index plays no part here, so this is the neighbour of the saved location
    // even if that one is already played out.
    return LocationByIndex(index == std::numeric_limits<int>::max() ? index : index + 1);
}

bool CommonLocationsSettings::IsTutorialSequence() const {
    return IsTutorialIndex(SavedLocationIndex());
}

bool CommonLocationsSettings::IsTutorialIndex(int index) const {
    // With 2 tutorial locations, 0 and 1 are tutorial and 2 is the first normal one. The index is
    // not wrapped, so later repeats of the normal locations stay outside the tutorial.
    return index < static_cast<int>(_tutorialLocationInfos.size());
}

CommonLocationInfo* CommonLocationsSettings::LocationByIndex(int index) {
    return CatalogueIndexing::LocationByIndex(_tutorialLocationInfos, _locationInfos, index,
                                              "CommonLocationsSettings " + name());
}

int CommonLocationsSettings::LocationsCount() const {
    return static_cast<int>(_tutorialLocationInfos.size() + _locationInfos.size());
}

int CommonLocationsSettings::TutorialLevelsCount() {
    // Counted on the first call and then kept, which relies on the lists staying fixed. The
    // optional tells a count of 0 from one not made yet.
    if (!_tutorialLevelsCount) _tutorialLevelsCount = CountLevels(_tutorialLocationInfos);
    return *_tutorialLevelsCount;
}

int CommonLocationsSettings::LevelsCount() {
    if (!_levelsCount) _levelsCount = TutorialLevelsCount() + CountLevels(_locationInfos);
    return *_levelsCount;
}

int CommonLocationsSettings::LevelIndexInLocation(const std::vector<CommonLocationInfo>& infos,
                                                  const CommonLocationInfo* location, const CommonLevelInfo* level,
                                                  bool& isFounded) {
    return CatalogueIndexing::LevelIndexInLocation(infos, location, level, &CommonLocationInfo::LevelInfos, isFounded);
}

int CommonLocationsSettings::LevelNumber(const CommonLocationInfo* location, const CommonLevelInfo* level) const {
    return CatalogueIndexing::LevelNumber(_tutorialLocationInfos, _locationInfos, location, level,
                                          &CommonLocationInfo::LevelInfos);
}

CommonLevelInfo* CommonLocationsSettings::LevelInfoByName(const std::string& levelName, CommonLocationInfo*& location) {
    return CatalogueIndexing::LevelByTemplateName(_locationInfos, levelName, &CommonLocationInfo::LevelInfos, location);
}

void CommonLocationsSettings::RefreshLocations(bool isForce) {
    CatalogueIndexing::Renumber(_tutorialLocationInfos, _locationInfos, isForce);
}

void CommonLocationsSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_tutorialLocationInfos", _tutorialLocationInfos);
    v("_locationInfos", _locationInfos);
}

}  // namespace game
