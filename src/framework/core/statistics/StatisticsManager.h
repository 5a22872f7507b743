#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/statistics/AdType.h"
#include "framework/core/statistics/CommonLevelSaveInfo.h"
#include "framework/core/statistics/CurrentLevelAnalyticsInfo.h"
#include "framework/core/statistics/LastCommonLevelSavedProgressInfo.h"

namespace game {

// The player's persisted counters, level position, per-level best progress, last-used values and name. Every
// property reads or writes the default save file when it is accessed, so all readers see a change at once; only the
// per-level map is kept in memory (loaded at Initialize).
//
// The save file can be edited by the player, so the values are untrusted: counters and indices come back as stored,
// negative or huge included. Callers that index with them (the location catalogue, level lists) must clamp them.
class StatisticsManager : public Singleton<StatisticsManager> {
public:
    using LevelsProgressMap = std::map<std::string, CommonLevelSaveInfo>;

    void Initialize() override;

    // --- Level progress of the common-level form. An entry that does not read is skipped with an error; the others
    // are kept.
    LevelsProgressMap LevelsProgress() const;
    void SetLevelsProgress(const LevelsProgressMap& value);
    // A completed level keeps its best progress: the new entry replaces it only when its progress is higher. An
    // entry that is not completed is always replaced. A NaN progress is refused with an error.
    void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress);
    // The stored entry, or CommonLevelSaveInfo::Empty.
    CommonLevelSaveInfo ProgressForLevel(const std::string& levelName) const;
    bool IsLevelComplete(const std::string& levelName) const { return ProgressForLevel(levelName).IsCompleted; }

    // --- Counters.
    int CompletedLevelsCount() const;
    void SetCompletedLevelsCount(int value);
    int CompletedBonusLevelsCount() const;
    void SetCompletedBonusLevelsCount(int value);
    // Completed plus completed bonus levels, saturated to the int range (the stored counts may be anything).
    int FullCompletedLevelsCount() const;
    int StartedLevelsCount() const;
    void SetStartedLevelsCount(int value);
    int BattlesCount() const;
    void SetBattlesCount(int value);
    int OpenedGettingSkinsScreenCount() const;
    void SetOpenedGettingSkinsScreenCount(int value);

    // --- Level position.
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int value);
    int CurrentLocationLevelIndex() const;
    void SetCurrentLocationLevelIndex(int value);
    LastCommonLevelSavedProgressInfo LastStartedLevelInfo() const;
    void SetLastStartedLevelInfo(const LastCommonLevelSavedProgressInfo& value);
    // When a level was left running at the last pause (a saved Time of 0 or more): clears the saved info and
    // answers the record to report for it, `next` with the saved progress and time as a "leave". Else none.
    std::optional<CurrentLevelAnalyticsInfo> TakeLeftLevelRecord(const CurrentLevelAnalyticsInfo& next);
    CurrentLevelAnalyticsInfo LastLevelAnalyticsInfo() const;
    void SetLastLevelAnalyticsInfo(const CurrentLevelAnalyticsInfo& value);

    // --- Last-used values.
    AdType LastAdType() const;
    void SetLastAdType(AdType value);
    std::string LastAdPlacement() const;
    void SetLastAdPlacement(const std::string& value);
    std::string LastChoseWeapon() const;
    void SetLastChoseWeapon(const std::string& value);

    // --- The player. The default name is the game container's PlayerDefaultName.
    std::string PlayerName() const;
    // Saves, then raises OnPlayerNameChanged.
    void SetPlayerName(const std::string& value);

    Event<> OnPlayerNameChanged;

private:
    // The best-progress rule on the map alone; true when the map changed.
    bool StoreBest(const std::string& levelName, const CommonLevelSaveInfo& progress);
    // Marks as completed the levels that the saved position says were played, for saves older than the map.
    void FillFromSavedPosition();

    LevelsProgressMap _levelsProgress;
};

}  // namespace game
