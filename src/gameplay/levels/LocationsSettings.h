#pragma once

#include <optional>
#include <vector>

#include "framework/Prelude.h"
#include "gameplay/levels/IRefreshable.h"
#include "gameplay/levels/LocationInfo.h"

namespace game {

// The catalogue of locations. The tutorial locations are played once, then the normal ones repeat without end; the
// saved running location index is mapped onto it. Entries are handed out by address and compared by identity: the
// lists are authored and never change while the game runs.
//
// The saved indices are untrusted: a negative one reads as 0 (logged). Content that leaves a list or a location
// empty is reported when the asset loads; a lookup that meets it anyway logs an error and finds nothing.
class LocationsSettings : public DataAsset, public IRefreshable {
    ENGINE_TYPE(LocationsSettings, DataAsset)

public:
    LocationInfo* CurrentLocation();
    LocationInfo* NextLocation();
    LevelInfo* CurrentLevelInfo();
    bool IsTutorialSequence() const;
    bool IsTutorialIndex(int index) const;

    LocationInfo* LocationByIndex(int index);
    // The current location's level at |index| modulo its level count.
    LevelInfo* LevelByIndex(int index);
    // Every level of the tutorial and normal locations; counted once, on the first read.
    int LevelsCount();
    // 1-based number in the sequence of the first pass over the catalogue.
    int LevelNumber(const LocationInfo* location, const LevelInfo* level) const;
    static int LevelIndexInLocation(const std::vector<LocationInfo>& infos, const LocationInfo* location,
                                    const LevelInfo* level, bool& isFounded);
    // Normal locations only, by the template's asset name; null (and a null location) when none.
    LevelInfo* LevelInfoByName(const std::string& levelName, LocationInfo*& location);

    void Refresh() override { RefreshLocations(false); }
    void ForceRefresh() { RefreshLocations(true); }

    const std::vector<LocationInfo>& TutorialLocationInfos() const { return _tutorialLocationInfos; }
    const std::vector<LocationInfo>& LocationInfos() const { return _locationInfos; }

    // A saved index as the catalogue reads it: a negative one is 0, logged with its key.
    static int SavedIndex(int value, const char* key);

    void VisitFields(FieldVisitor& v) override;

    // Authored: the tutorial locations and the normal ones, in play order.
    std::vector<LocationInfo> _tutorialLocationInfos;
    std::vector<LocationInfo> _locationInfos;

protected:
    void AfterFieldsWritten() override;

private:
    void RefreshLocations(bool isForce);
    void ReportEmptyLocations(const std::vector<LocationInfo>& infos, const char* field);

    std::optional<int> _levelsCount;
};

}  // namespace game
