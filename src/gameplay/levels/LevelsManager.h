#pragma once

#include <functional>
#include <string>

#include "framework/core/singletons/DataSaverBase.h"
#include "framework/core/statistics/CurrentLevelAnalyticsInfo.h"
#include "framework/core/statistics/LastCommonLevelSavedProgressInfo.h"
#include "framework/sound/PlaybackSettings.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LocationsSettings.h"

namespace game {

class AnalyticsManager;

// Decides which level is played, builds it, starts it on the first drag, reacts to its end and moves on. Owns the
// live level and its analytics record, and remembers a level running when the application pauses so that a level
// left by closing the game is reported at the next start.
//
// Between a creation and the arrival of its template the old level stays current. A template that does not load,
// or whose root has no LevelBase, is an error naming level and location, and the flow stays where it was.
class LevelsManager : public DataSaverBase<LevelsManager> {
    ENGINE_TYPE(LevelsManager, DataSaverBase<LevelsManager>)

public:
    using Callback = std::function<void()>;

    static constexpr const char* LevelStartEvent = "level_start";
    static constexpr const char* LevelFinishEvent = "level_finish";

    Ref<LevelBase> CurrentLevel() const { return _currentLevel; }
    // The current level, or none while there is no level flow (asking does not make one).
    static Ref<LevelBase> ExistingCurrentLevel();
    Ref<LocationsSettings> CurrentLocationsSettings() const { return _currentLocationsSettings; }
    CurrentLevelAnalyticsInfo CurrentLevelAnalytics() const { return _currentLevelAnalytics; }
    // The catalogue entry of the current level; it lives in the catalogue.
    LevelInfo* CurrentLevelInfo() const { return _currentLevelInfo; }
    void SetCurrentLevelInfo(LevelInfo* value) { _currentLevelInfo = value; }

    // The level the save points at.
    void CreateLevel(Callback callback);
    // The given level of the given location; the callback may be empty.
    void CreateLevel(LevelInfo* levelInfo, LocationInfo* location, Callback callback);
    // On the current level's first drag.
    void StartLevel();
    // From the result screens: ends the finished level's screens and creates the next (or the same) level.
    void FinishLevelCompletely(const std::string& placement, Callback callback);
    void CurrentLevelOnOnLevelFinished(bool isWin);
    void InvokeFinishEvent(const CurrentLevelAnalyticsInfo& analyticsInfo);

    void Initialize() override;
    // The pause save: only while a level is played.
    void SaveData() override;
    // The level keys are read through the statistics store at every access.
    void LoadData() override {}

    void VisitFields(FieldVisitor& v) override;

private:
    void OnTemplateLoaded(LevelInfo* levelInfo, LocationInfo* location, const Ref<LevelBase>& levelTemplate,
                          const Callback& callback);
    void DestroyCurrentLevel();
    void FillAnalytics();
    void ReportLeftLevel();
    void EquipWeapon();

    Ref<LocationsSettings> _currentLocationsSettings;
    float _delayShowingLoseScreen = 1;
    std::string _mainAudioName;
    PlaybackSettings _musicSettings;
    Ref<LevelBase> _currentLevel;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    Ref<AnalyticsManager> _analyticsManager;
    LastCommonLevelSavedProgressInfo _currentLevelProgressInfo;
    LevelInfo* _currentLevelInfo = nullptr;
};

}  // namespace game
