#pragma once

#include "framework/core/singletons/DataSaverBase.h"
#include "framework/core/statistics/CurrentLevelAnalyticsInfo.h"
#include "framework/core/statistics/LastCommonLevelSavedProgressInfo.h"
#include "gameplay/commonlevels/CommonCreateLevelInfo.h"
#include "gameplay/commonlevels/CommonLevel.h"
#include "gameplay/commonlevels/CommonLocationsSettings.h"
#include "platform/sdk/AnalyticsParameters.h"

namespace game {

class AnalyticsManager;

// The level flow of the common-level framework: creates, starts, restarts and finishes levels whose root carries
// CommonLevel, keeps their analytics record and best progress, and remembers a running level on pause. It has no
// screens and shows no ads. It exists only where a scene or template carries one: callers check HasInstance() and
// never make it.
class CommonLevelsManager : public DataSaverBase<CommonLevelsManager> {
    ENGINE_TYPE(CommonLevelsManager, DataSaverBase<CommonLevelsManager>)

public:
    void Initialize() override;
    // The pause save: only while a level is started.
    void SaveData() override;
    // The level keys are read through the statistics store at every access.
    void LoadData() override {}

    // None means the default request. A request whose level has no template, or a template without CommonLevel at
    // its root, is an error naming level and location, and nothing changes.
    virtual void CreateLevel(CommonCreateLevelInfoPtr info = nullptr);
    virtual void DestroyCurrentLevel();
    virtual void CreateNewLevel(const CommonCreateLevelInfo& info);
    // Reports the current level as restarted and creates the current level again.
    virtual void RestartLevel();
    // Only a level that is not started or finished yet starts; anything else is a warning.
    virtual void StartLevel();
    virtual void DisposeCurrentLevel();
    virtual void CurrentLevelOnOnLevelFinished(CommonLevelFinishInfo finishInfo);
    // Extension points that may add or change the event parameters before they are sent.
    virtual void EditStartEventData(engine::AnalyticsParameters&) {}
    virtual void EditFinishEventData(engine::AnalyticsParameters&) {}

    void InvokeFinishEvent(const CurrentLevelAnalyticsInfo& record);
    // The current level camera's background colour.
    void SetCameraColor(const Color& color);

    Ref<CommonLevel> CurrentLevel() const { return _currentLevel; }
    template <class TLevel>
    Ref<TLevel> GetCurrentLevel() const {
        return _currentLevel.As<TLevel>();
    }
    // The current level, or none while no manager exists (asking does not make one).
    static Ref<CommonLevel> ExistingCurrentLevel();
    // The singleton as TManager; none when it is another kind of manager.
    template <class TManager>
    static Ref<TManager> SpecificInstance() {
        return Instance().template As<TManager>();
    }

    Ref<CommonLocationsSettings> CurrentLocationsSettings() const { return _currentLocationsSettings; }
    const CurrentLevelAnalyticsInfo& CurrentLevelAnalytics() const { return _currentLevelAnalytics; }
    CommonLevelInfo* CurrentLevelInfo() const { return _currentLevelInfo; }
    CommonLocationInfo* CurrentLocationInfo() const { return _currentLocationInfo; }
    int CompleteLevelTime() const { return _completeLevelTime; }

    void VisitFields(FieldVisitor& v) override;

    Ref<CommonLocationsSettings> _currentLocationsSettings;
    bool _useAnotherCounterForBonusLevel = false;

private:
    void FillAnalytics(const CommonCreateLevelInfo& info);
    void ReportLeftLevel();
    void SendEvent(const char* eventName, const engine::AnalyticsParameters& parameters);

    Ref<AnalyticsManager> _analyticsManagerInstance;
    Ref<CommonLevel> _currentLevel;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    LastCommonLevelSavedProgressInfo _currentLevelProgressInfo;
    int _completeLevelTime = 0;
    CommonLevelInfo* _currentLevelInfo = nullptr;
    CommonLocationInfo* _currentLocationInfo = nullptr;
};

}  // namespace game
