/*
 * Resolves a given or saved level index to an entry of LevelInfos and hands it out by address, so
 * resizing that list would leave such pointers dangling.
 */
#include "gameplay/commonlevels/CommonLocationInfo.h"

#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/commonlevels/CommonLevel.h"
#include "gameplay/levels/CatalogueIndexing.h"
#include "gameplay/levels/LocationsSettings.h"

namespace game {

CommonLevelInfo* CommonLocationInfo::LevelByIndex(int index) {
    if (LevelInfos.empty()) {
        Debug::LogError("Common location '" + LocationName + "' has no levels");
        return nullptr;
    }
    return &LevelInfos[CatalogueIndexing::Wrap(index, LevelInfos.size())];
}

CommonLevelInfo* CommonLocationInfo::CurrentLevel() {
    return LevelByIndex(LocationsSettings::SavedIndex(StatisticsManager::Instance().CurrentLocationLevelIndex(),
                                                      "current_location_level_index"));
}

Ref<CommonLevel> CommonLocationInfo::CurrentLevelTemplate() {
    CommonLevelInfo* level = CurrentLevel();
    // An empty location gives no level here, which LevelByIndex has already logged, so the result
    // is an empty reference.
    return level ? level->LevelTemplate() : nullptr;
}

void CommonLocationInfo::Refresh(int& number, bool isForce) {
    // The increment comes before the call: with number at 4 and three levels, they get 5, 6 and 7,
    // and the caller's number ends at 7, ready for the next location.
    for (CommonLevelInfo& level : LevelInfos) level.Refresh(++number, isForce);
}

void CommonLocationInfo::VisitFields(FieldVisitor& v) {
    v("LocationName", LocationName);
    v("LocationSprite", LocationSprite);
    v("EnvironmentColor", EnvironmentColor);
    v("SkyboxMaterial", SkyboxMaterial);
    v("FogConfiguration", FogConfiguration);
    v("LevelInfos", LevelInfos);
    v("CameraColor", CameraColor);
}

}  // namespace game
