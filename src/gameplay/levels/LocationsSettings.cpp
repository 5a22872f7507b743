/*
 * Maps the saved location and level indices onto the authored lists, and checks those lists once
 * the asset's fields are written. Saved indices go through SavedIndex first, so these lookups
 * start from zero or above, and CatalogueIndexing does the searching, wrapping and numbering.
 * Entries are handed out as pointers into the two vectors, so they hold only while those vectors
 * are neither resized nor replaced.
 */
#include "gameplay/levels/LocationsSettings.h"

#include <limits>
#include <string>

#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/levels/CatalogueIndexing.h"
#include "platform/core/FieldErrors.h"

namespace game {

namespace {

constexpr const char* LocationIndexKey = "current_location_index";
constexpr const char* LevelIndexKey = "current_location_level_index";

int SavedLocationIndex() {
    return LocationsSettings::SavedIndex(StatisticsManager::Instance().CurrentLocationIndex(), LocationIndexKey);
}

}  // namespace

// Only the returned value is corrected. The store keeps its number, say -3, so each read warns
// again until something writes the index.
int LocationsSettings::SavedIndex(int value, const char* key) {
    if (value >= 0) return value;
    Debug::LogWarning("Saved \"" + std::string(key) + "\" is " + std::to_string(value) + "; read as 0");
    return 0;
}

LocationInfo* LocationsSettings::CurrentLocation() {
    return LocationByIndex(SavedLocationIndex());
}

LocationInfo* LocationsSettings::NextLocation() {
    int index = SavedLocationIndex();
    // One more than the largest int would overflow, so at that index the next location is the
    // current one.
    return LocationByIndex(index == std::numeric_limits<int>::max() ? index : index + 1);
}

LevelInfo* LocationsSettings::CurrentLevelInfo() {
    return LevelByIndex(SavedIndex(StatisticsManager::Instance().CurrentLocationLevelIndex(), LevelIndexKey));
}

bool LocationsSettings::IsTutorialSequence() const {
    return IsTutorialIndex(SavedLocationIndex());
}

bool LocationsSettings::IsTutorialIndex(int index) const {
    // With two tutorial locations, indices 0 and 1 belong to the tutorial and 2 does not.
    return index < static_cast<int>(_tutorialLocationInfos.size());
}

LocationInfo* LocationsSettings::LocationByIndex(int index) {
    return CatalogueIndexing::LocationByIndex(_tutorialLocationInfos, _locationInfos, index,
                                              "LocationsSettings " + name());
}

LevelInfo* LocationsSettings::LevelByIndex(int index) {
    LocationInfo* location = CurrentLocation();
    if (!location) return nullptr;
    if (location->LocationLevels.empty()) {
        Debug::LogError("LocationsSettings " + name() + ": location '" + location->LocationName + "' has no levels");
        return nullptr;
    }
    // An empty location has been turned away above, as it has no position to wrap into. With 4
    // levels, index 5 gives the level at position 1.
    return &location->LocationLevels[CatalogueIndexing::Wrap(index, location->LocationLevels.size())];
}

int LocationsSettings::LevelsCount() {
    // The optional tells "not counted yet" from a true count of 0. The count is kept, so levels
    // added to the lists afterwards would not show in it.
    if (!_levelsCount) {
        size_t count = 0;
        for (const LocationInfo& location : _tutorialLocationInfos) count += location.LocationLevels.size();
        for (const LocationInfo& location : _locationInfos) count += location.LocationLevels.size();
        _levelsCount = static_cast<int>(count);
    }
    return *_levelsCount;
}

int LocationsSettings::LevelIndexInLocation(const std::vector<LocationInfo>& infos, const LocationInfo* location,
                                            const LevelInfo* level, bool& isFounded) {
    return CatalogueIndexing::LevelIndexInLocation(infos, location, level, &LocationInfo::LocationLevels, isFounded);
}

int LocationsSettings::LevelNumber(const LocationInfo* location, const LevelInfo* level) const {
    return CatalogueIndexing::LevelNumber(_tutorialLocationInfos, _locationInfos, location, level,
                                          &LocationInfo::LocationLevels);
}

LevelInfo* LocationsSettings::LevelInfoByName(const std::string& levelName, LocationInfo*& location) {
    return CatalogueIndexing::LevelByTemplateName(_locationInfos, levelName, &LocationInfo::LocationLevels, location);
}

void LocationsSettings::RefreshLocations(bool isForce) {
    CatalogueIndexing::Renumber(_tutorialLocationInfos, _locationInfos, isForce);
}

// Goes through the whole list instead of stopping at the first gap, so one load names them all.
// Positions in the messages count from 0.
void LocationsSettings::ReportEmptyLocations(const std::vector<LocationInfo>& infos, const char* field) {
    for (size_t i = 0; i < infos.size(); ++i) {
        const LocationInfo& location = infos[i];
        const std::string where = "location " + std::to_string(i) + " '" + location.LocationName + "'";
        if (location.LocationLevels.empty()) engine::FieldErrors::Report(*this, field, where + " has no levels");
        for (size_t l = 0; l < location.LocationLevels.size(); ++l) {
            // Looks only at the link's guid; the template itself is not loaded here.
            if (location.LocationLevels[l].LevelTemplateAsset.AssetGuid.empty())
                engine::FieldErrors::Report(*this, field,
                                            where + ", level " + std::to_string(l) + ": no level template");
        }
    }
}

// The base step goes first, and the lists are checked as the written fields left them.
void LocationsSettings::AfterFieldsWritten() {
    Super::AfterFieldsWritten();
    ReportEmptyLocations(_tutorialLocationInfos, "_tutorialLocationInfos");
    ReportEmptyLocations(_locationInfos, "_locationInfos");
    // Only the normal list is required; an empty tutorial list passes without a report.
    if (_locationInfos.empty())
        engine::FieldErrors::Report(*this, "_locationInfos", "no normal location: the game has nothing to repeat");
}

void LocationsSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_tutorialLocationInfos", _tutorialLocationInfos);
    v("_locationInfos", _locationInfos);
}

}  // namespace game
