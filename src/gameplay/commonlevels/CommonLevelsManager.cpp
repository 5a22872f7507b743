/*
 * Replaces the current level on request and reports its course to statistics and analytics.
 * CreateLevel completes the request, checks the template, removes the old level, then creates the
 * new one and fills its analytics record. That record is the shared thread: StartLevel sends it as
 * the start event, and finishing or restarting adds the outcome and sends it as the finish event.
 * The manager hears of a finish through the level's OnLevelFinished event, which it subscribes to
 * on creation and drops when the level is disposed or replaced.
 */
#include "gameplay/commonlevels/CommonLevelsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/RendererUtils.h"
#include "framework/core/utils/StringUtils.h"
#include "gameplay/levels/LevelTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

namespace {

// The stored counters may be anything; a full one stays full.
int Next(int value) {
    // Adding 1 to the largest int would be signed overflow, which is undefined.
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

// Reads both pointers unchecked, so callers must have made sure that the request has a location
// and a level.
std::string Describe(const CommonCreateLevelInfo& info) {
    return "level '" + info.LevelInfo->Name + "' of location '" + info.LocationInfo->LocationName + "'";
}

}  // namespace

void CommonLevelsManager::Initialize() {
    Super::Initialize();
    _analyticsManagerInstance = AnalyticsManager::Instance();
}

Ref<CommonLevel> CommonLevelsManager::ExistingCurrentLevel() {
    // Asks HasInstance before touching Instance, so a caller can query the level when there is no
    // manager and simply get none.
    if (!HasInstance()) return nullptr;
    Ref<CommonLevelsManager> manager = Instance();
    return manager ? manager->CurrentLevel() : nullptr;
}

// Creating

void CommonLevelsManager::CreateLevel(CommonCreateLevelInfoPtr info) {
    if (!info) info = CommonCreateLevelInfo::Default();
    if (!_currentLocationsSettings) {
        Debug::LogError("CommonLevelsManager has no locations settings; no level is created");
        return;
    }
    // The gaps are filled in the caller's own object, so afterwards it shows which location and
    // level were chosen. The location comes first because the level is looked up in it.
    if (!info->LocationInfo) info->LocationInfo = _currentLocationsSettings->CurrentLocation();
    if (!info->LocationInfo) return;
    if (!info->LevelInfo) info->LevelInfo = info->LocationInfo->CurrentLevel();
    if (!info->LevelInfo) return;
    // Checked before the old level goes, so a broken entry leaves the scene as it was.
    if (HasFlag(info->Config, CommonLevelCreateConfig::CreateNewLevel) && !info->LevelInfo->LevelTemplate()) {
        Debug::LogError("CommonLevelsManager: " + Describe(*info) +
                        " can't be created: its template did not load or its root has no CommonLevel");
        return;
    }
    // Destroying comes before creating because DestroyCurrentLevel unloads the old entry's
    // template and clears _currentLevel; the other way round it would remove the new level.
    if (HasFlag(info->Config, CommonLevelCreateConfig::DestroyOldLevel)) DestroyCurrentLevel();
    if (HasFlag(info->Config, CommonLevelCreateConfig::CreateNewLevel)) CreateNewLevel(*info);
    ReportLeftLevel();
}

void CommonLevelsManager::DestroyCurrentLevel() {
    if (!_currentLevel) return;
    // Keeps a handle of its own, because dispose handlers run next and may change or destroy the
    // current level; the test below then skips a level that is already gone.
    Ref<CommonLevel> level = _currentLevel;
    DisposeCurrentLevel();
    if (level) Destroy(&level->sceneObject());
    _currentLevel = nullptr;
    // Unloads the template, but _currentLevelInfo keeps pointing at the entry.
    if (_currentLevelInfo) _currentLevelInfo->Dispose();
}

void CommonLevelsManager::DisposeCurrentLevel() {
    if (!_currentLevel) return;
    _currentLevel->Dispose();
    // The level's dispose handlers may have destroyed it.
    if (_currentLevel) _currentLevel->OnLevelFinished.Remove(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
}

void CommonLevelsManager::CreateNewLevel(const CommonCreateLevelInfo& info) {
    if (!info.LocationInfo || !info.LevelInfo) {
        Debug::LogError("CommonLevelsManager.CreateNewLevel needs a location and a level");
        return;
    }
    // The template is loaded again when the old level's dispose unloaded it (a restart of the same entry).
    Ref<CommonLevel> levelTemplate = info.LevelInfo->LevelTemplate();
    // Tested again although CreateLevel has done so, since the reload after the old level's
    // removal can fail. In that case there is no current level when the old one was destroyed.
    if (!levelTemplate) {
        Debug::LogError("CommonLevelsManager: " + Describe(info) +
                        " can't be created: its template did not load or its root has no CommonLevel");
        return;
    }
    const CommonLocationInfo& location = *info.LocationInfo;
    if (HasFlag(info.Config, CommonLevelCreateConfig::ApplyLocationSkybox))
        engine::RenderSettings::SetSkybox(location.SkyboxMaterial);
    if (HasFlag(info.Config, CommonLevelCreateConfig::ApplyLocationEnvironmentColor))
        engine::RenderSettings::SetAmbientLight(location.EnvironmentColor);
    if (HasFlag(info.Config, CommonLevelCreateConfig::ApplyLocationFog))
        RendererUtils::ApplyFog(location.FogConfiguration);

    // A level kept in the scene by a request without DestroyOldLevel no longer reports to the manager: its finish
    // would count for the new one.
    if (_currentLevel) _currentLevel->OnLevelFinished.Remove(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    _currentLevelInfo = info.LevelInfo;
    _currentLocationInfo = info.LocationInfo;
    _currentLevel = Instantiate(*levelTemplate);
    // Subscribed before Initialize, so a level that finishes while initializing is still heard.
    _currentLevel->OnLevelFinished.Add(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    if (HasFlag(info.Config, CommonLevelCreateConfig::InitializeLevel)) _currentLevel->Initialize();

    // Runs after Initialize because it reads difficulty, type and game mode from the new instance,
    // which Initialize may have set.
    FillAnalytics(info);
    StatisticsManager::Instance().SetLastLevelAnalyticsInfo(_currentLevelAnalytics);
}

void CommonLevelsManager::FillAnalytics(const CommonCreateLevelInfo& info) {
    StatisticsManager& statistics = StatisticsManager::Instance();
    Ref<CommonLevel> levelTemplate = info.LevelInfo->LevelTemplate();
    // Doubles keep the subtractions and the division below clear of int overflow and of
    // whole-number rounding.
    const double completed = statistics.FullCompletedLevelsCount();
    const double tutorials = _currentLocationsSettings->TutorialLevelsCount();
    const double levels = _currentLocationsSettings->LevelsCount();

    CurrentLevelAnalyticsInfo record;
    record.LevelNumber = _currentLocationsSettings->LevelNumber(info.LocationInfo, info.LevelInfo);
    record.LevelName = StringUtils::ToLower(levelTemplate ? levelTemplate->sceneObject().name() : info.LevelInfo->Name);
    // The number this level will have once started: with 7 levels started so far it is 8, and
    // StartLevel then stores 8.
    record.LevelCount = Next(statistics.StartedLevelsCount());
    record.LevelDiff = _currentLevel->LevelDifficulty();
    // The loop counts passes over the normal levels only; without normal levels every level is of the first.
    if (levels > tutorials) {
        // With 10 levels, 2 of them tutorials, and 19 completed, 17 / 8 rounds down to 2, which
        // makes this loop 3. With 1 completed the negative difference becomes 0 and the loop is 1.
        const double loop = std::floor(std::max(completed - tutorials, 0.0) / (levels - tutorials)) + 1;
        // Capped before the cast, because converting a double beyond the int range is undefined.
        record.LevelLoop = static_cast<int>(std::min(loop, static_cast<double>(std::numeric_limits<int>::max())));
    } else {
        record.LevelLoop = 1;
    }
    record.LevelRandom = false;
    record.LevelType = StringUtils::ToLower(_currentLevel->LevelType());
    record.LevelGameMode = _currentLevel->LevelGameMode();
    // Replaces the whole record, so no result, progress or play time of the level before carries
    // over.
    _currentLevelAnalytics = record;
}

void CommonLevelsManager::ReportLeftLevel() {
    // Statistics decides whether there is a left level to report; with no record returned, nothing
    // is sent.
    if (auto left = StatisticsManager::Instance().TakeLeftLevelRecord(_currentLevelAnalytics)) InvokeFinishEvent(*left);
}

// Playing

void CommonLevelsManager::StartLevel() {
    if (!_currentLevel) {
        Debug::LogWarning("CommonLevelsManager.StartLevel without a current level; nothing is started");
        return;
    }
    const CommonLevelState state = _currentLevel->CurrentState();
    // A second start would raise the started count and send the start event twice for one level.
    if (state == CommonLevelState::Started || state == CommonLevelState::Finished) {
        Debug::LogWarning("CommonLevelsManager.StartLevel: level '" + _currentLevel->sceneObject().name() +
                          "' is already " + (state == CommonLevelState::Started ? "started" : "finished") +
                          "; ignored");
        return;
    }
    _currentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Start;
    StatisticsManager& statistics = StatisticsManager::Instance();
    statistics.SetStartedLevelsCount(Next(statistics.StartedLevelsCount()));
    engine::AnalyticsParameters parameters;
    _currentLevelAnalytics.AppendLevelParameters(parameters);
    EditStartEventData(parameters);
    // Sent before the level itself starts, so a level that finishes at once still reports its
    // start ahead of its finish.
    SendEvent(AnalyticsKeys::Levels::LevelStart, parameters);
    _currentLevel->StartLevel();
}

void CommonLevelsManager::SaveData() {
    // Only a running level is saved, so the empty progress written on finish is not overwritten
    // afterwards.
    if (!_currentLevel || _currentLevel->CurrentState() != CommonLevelState::Started) return;
    // The cast drops fractions: 12.9 seconds are saved as 12.
    _currentLevelProgressInfo = {static_cast<int>(_currentLevel->PlayTime), _currentLevel->Progress()};
    StatisticsManager::Instance().SetLastStartedLevelInfo(_currentLevelProgressInfo);
}

void CommonLevelsManager::CurrentLevelOnOnLevelFinished(CommonLevelFinishInfo finishInfo) {
    StatisticsManager& statistics = StatisticsManager::Instance();
    // Clears the saved progress first, since a finished level is no longer one in progress.
    statistics.SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);
    const int playTime = _currentLevel ? static_cast<int>(_currentLevel->PlayTime) : 0;
    _currentLevelAnalytics.IsWin = finishInfo.IsWin;
    _currentLevelAnalytics.Progress = _currentLevel ? _currentLevel->Progress() : 0.0f;
    _currentLevelAnalytics.PlayTime = playTime;
    _currentLevelAnalytics.Result = finishInfo.IsWin ? "win" : "lose";
    // Goes out for wins and losses alike, before the counters below move.
    InvokeFinishEvent(_currentLevelAnalytics);
    _completeLevelTime = playTime;
    // A loss leaves the completed counters and the location's level index as they were.
    if (!finishInfo.IsWin) return;
    // Bonus wins have their own counter only when the setting asks for it; otherwise they count as
    // completed levels. The location index below advances in both cases.
    if (_useAnotherCounterForBonusLevel && _currentLevel && _currentLevel->LevelType() == LevelTypes::Bonus) {
        statistics.SetCompletedBonusLevelsCount(Next(statistics.CompletedBonusLevelsCount()));
    } else {
        statistics.SetCompletedLevelsCount(Next(statistics.CompletedLevelsCount()));
    }
    statistics.SetCurrentLocationLevelIndex(Next(statistics.CurrentLocationLevelIndex()));
}

void CommonLevelsManager::RestartLevel() {
    if (_currentLevel) {
        // Cleared as on a finish, because the run being left is reported right here as a restart.
        StatisticsManager::Instance().SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);
        _currentLevelAnalytics.PlayTime = static_cast<int>(_currentLevel->PlayTime);
        _currentLevelAnalytics.Result = "restart";
        InvokeFinishEvent(_currentLevelAnalytics);
    } else {
        Debug::LogWarning("CommonLevelsManager.RestartLevel without a current level; nothing is reported");
    }
    // A null request stands for the settings' current location and level with every creation step
    // on, so the old level is destroyed as well.
    CreateLevel(nullptr);
}

void CommonLevelsManager::InvokeFinishEvent(const CurrentLevelAnalyticsInfo& record) {
    if (_currentLevelInfo) {
        // Progress is stored under the current entry's name even when no analytics manager exists;
        // only the sending depends on one.
        StatisticsManager::Instance().SaveLevelProgress(
            _currentLevelInfo->Name, {record.Progress, record.IsWin, static_cast<float>(record.PlayTime)});
    }
    engine::AnalyticsParameters parameters;
    record.AppendFinishParameters(parameters);
    // The hook runs after the record's own parameters are in, so it can add to them or change them
    // before sending.
    EditFinishEventData(parameters);
    SendEvent(AnalyticsKeys::Levels::LevelFinish, parameters);
}

void CommonLevelsManager::SendEvent(const char* eventName, const engine::AnalyticsParameters& parameters) {
    // The pointer is fetched once in Initialize; without it events are dropped silently and the
    // level flow goes on.
    if (!_analyticsManagerInstance) return;
    _analyticsManagerInstance->SendEvent(eventName, parameters, AnalyticsType::CustomEvents);
    _analyticsManagerInstance->ForceSendAllEvents();
}

void CommonLevelsManager::SetCameraColor(const Color& color) {
    // Level, rig and camera may each be absent, and a gap at any of them ends in the one warning
    // below.
    Ref<game::CameraController> rig = _currentLevel ? _currentLevel->CameraController() : nullptr;
    Ref<engine::Camera> camera = rig ? rig->CurrentCamera() : nullptr;
    if (!camera) {
        Debug::LogWarning("CommonLevelsManager.SetCameraColor: the current level has no camera");
        return;
    }
    camera->SetBackgroundColor(color);
}

void CommonLevelsManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_currentLocationsSettings", _currentLocationsSettings);
    v("_useAnotherCounterForBonusLevel", _useAnotherCounterForBonusLevel);
}

}  // namespace game
