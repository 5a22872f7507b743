#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "gameplay/commonlevels/CommonLocationInfo.h"
#include "gameplay/levels/IRefreshable.h"

namespace game {

// The catalogue of the common-level framework: tutorial locations played once, then the normal ones repeating.
// Entries are handed out by address; the lists never change while the game runs. Unlike the game's own catalogue,
// reading the current location is what moves the saved position on past a finished (or empty) location.
class CommonLocationsSettings : public DataAsset, public IRefreshable {
    ENGINE_TYPE(CommonLocationsSettings, DataAsset)

public:
    // Moves the saved position past locations whose levels were all played; none (logged) when no location of the
    // catalogue has a level.
    CommonLocationInfo* CurrentLocation();
    CommonLocationInfo* NextLocation();
    bool IsTutorialSequence() const;
    bool IsTutorialIndex(int index) const;
    // Tutorial locations first, then the normal ones at |index - tutorials| modulo their count; a negative index
    // reads as 0 (logged); none (logged) when a normal location is asked for and there is none.
    CommonLocationInfo* LocationByIndex(int index);
    // Distinct locations, tutorial plus normal: indices past it repeat earlier ones.
    int LocationsCount() const;
    int TutorialLevelsCount();
    // Tutorial plus normal levels.
    int LevelsCount();
    // 1-based place in the first pass over the catalogue, tutorial levels first.
    int LevelNumber(const CommonLocationInfo* location, const CommonLevelInfo* level) const;
    static int LevelIndexInLocation(const std::vector<CommonLocationInfo>& infos, const CommonLocationInfo* location,
                                    const CommonLevelInfo* level, bool& isFounded);
    // Normal locations only, by the template's asset name; none (and a null location) when none has it.
    CommonLevelInfo* LevelInfoByName(const std::string& levelName, CommonLocationInfo*& location);

    void Refresh() override { RefreshLocations(false); }
    void ForceRefresh() { RefreshLocations(true); }

    const std::vector<CommonLocationInfo>& TutorialLocationInfos() const { return _tutorialLocationInfos; }
    const std::vector<CommonLocationInfo>& LocationInfos() const { return _locationInfos; }

    void VisitFields(FieldVisitor& v) override;

    std::vector<CommonLocationInfo> _tutorialLocationInfos;
    std::vector<CommonLocationInfo> _locationInfos;

private:
    void RefreshLocations(bool isForce);

    std::optional<int> _levelsCount;
    std::optional<int> _tutorialLevelsCount;
};

}  // namespace game
