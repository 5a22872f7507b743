/*
 * Reads and writes the player's statistics through the save file, one key per value, with a
 * fallback for a key that is not there. The per-level map works differently: Initialize loads it
 * into memory, lookups use that copy, and a changed result updates the copy before the whole map
 * is written back. When the loaded map is empty, it is rebuilt from the saved location and level
 * indices. Initialize must therefore run before level progress is asked for or saved, or the
 * stored results are not taken into account.
 */
#include "framework/core/statistics/StatisticsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/startup/GameContainer.h"
#include "gameplay/commonlevels/CommonLevelsManager.h"
#include "platform/storage/SaveFiles.h"

namespace game {

namespace {

using engine::SaveFiles;

// These keys are the saved form, odd capitals included: changing one makes the values stored under
// the old key unreachable.
constexpr const char* kLevelsProgress = "common_levels_progress";
constexpr const char* kCompletedLevelsCount = "completed_levels_count";
constexpr const char* kCompletedBonusLevelsCount = "completed_bonus_levels_count";
constexpr const char* kStartedLevelsCount = "started_levels_count";
constexpr const char* kBattlesCount = "battles_count";
constexpr const char* kCurrentLocationIndex = "current_location_index";
constexpr const char* kCurrentLocationLevelIndex = "current_location_level_index";
constexpr const char* kOpenedGettingSkinsScreenCount = "opened_getting_skins_screen_count";
constexpr const char* kLastStartedLevelInfo = "last_started_level_info";
constexpr const char* kLastAdType = "last_ad_type";
constexpr const char* kLastAdPlacement = "last_ad_placement";
constexpr const char* kLastLevelAnalyticsInfo = "current_Level_Analytics_Info";
constexpr const char* kPlayerName = "player_name";
constexpr const char* kLastChoseWeapon = "last_chose_weapon";

// A counter or index that was never saved reads as 0.
int LoadInt(const char* key) {
    return SaveFiles::Load<int>(key, 0);
}
void SaveInt(const char* key, int value) {
    SaveFiles::Save<int>(key, value);
}

std::string DefaultPlayerName() {
    return TextsSettings::Current(&TextsSettings::PlayerDefaultName, "StatisticsManager");
}

}  // namespace

void StatisticsManager::Initialize() {
    Singleton::Initialize();
    _levelsProgress = LevelsProgress();
    // Asking must not make the manager: a game without the common-level framework has none.
    if (!_levelsProgress.empty() || !CommonLevelsManager::HasInstance()) return;
    // Fills the map in memory first, then writes it in one go. If nothing was filled in, the map
    // stays empty and the next start tries again.
    FillFromSavedPosition();
    SetLevelsProgress(_levelsProgress);
}

// With saved location 2 and level 3, every level of locations 0 and 1 and the first three levels
// of location 2 are marked completed. The current level itself is not, as the index counts the
// levels before it.
void StatisticsManager::FillFromSavedPosition() {
    Ref<CommonLevelsManager> manager = CommonLevelsManager::Instance();
    Ref<CommonLocationsSettings> catalogue = manager ? manager->CurrentLocationsSettings() : nullptr;
    if (!catalogue) return;
    const int currentLocation = CurrentLocationIndex();
    const int currentLevel = CurrentLocationLevelIndex();
    // Indices past the catalogue wrap onto locations already walked in full, so a huge saved index costs no more
    // than the catalogue's size.
    const int64_t lastLocation = std::min<int64_t>(currentLocation, int64_t{catalogue->LocationsCount()} - 1);
    // A negative saved location or an empty catalogue puts lastLocation below 0, so nothing is
    // marked. If the saved index lies past the catalogue, i never equals it and each location
    // counts in full.
    for (int64_t i = 0; i <= lastLocation; ++i) {
        CommonLocationInfo* location = catalogue->LocationByIndex(static_cast<int>(i));
        if (!location) continue;
        // Only the current location is cut short. A negative level index counts as 0, and one past
        // the end stops at the size of the list.
        const size_t count = i == currentLocation
                                 ? std::min(location->LevelInfos.size(), static_cast<size_t>(std::max(currentLevel, 0)))
                                 : location->LevelInfos.size();
        // The map is saved once by the caller, not once per level.
        for (size_t j = 0; j < count; ++j)
            StoreBest(location->LevelInfos[j].Name, CommonLevelSaveInfo::CompletedDefault);
    }
}

StatisticsManager::LevelsProgressMap StatisticsManager::LevelsProgress() const {
    // Entry by entry, so one damaged entry does not cost the others (the next save would erase them).
    return SaveFiles::LoadEntries<CommonLevelSaveInfo>(kLevelsProgress);
}

// Writes the file only. ProgressForLevel reads the map in memory, so the callers in this class
// change that map first and then pass it here.
void StatisticsManager::SetLevelsProgress(const LevelsProgressMap& value) {
    SaveFiles::Save(kLevelsProgress, value);
}

// With a completed 0.8 stored, a new 0.8 or 0.5 is dropped and 0.9 replaces it. A level without an
// entry reads as Empty, which is not completed, so its first result is stored whatever its
// progress.
bool StatisticsManager::StoreBest(const std::string& levelName, const CommonLevelSaveInfo& progress) {
    const CommonLevelSaveInfo existing = ProgressForLevel(levelName);
    // Written as "keep when at least as good", so a NaN left in an edited file never locks the level.
    if (existing.IsCompleted && existing.Progress >= progress.Progress) return false;
    // The entry is replaced as a whole, so Time belongs to the same result as Progress and is not
    // a best time of its own.
    _levelsProgress[levelName] = progress;
    return true;
}

void StatisticsManager::SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) {
    // Needed before StoreBest: comparing with NaN is false, so a NaN would pass as better and
    // overwrite a completed result.
    if (std::isnan(progress.Progress)) {
        Debug::LogError("StatisticsManager.SaveLevelProgress: progress of " + levelName + " is NaN; not saved");
        return;
    }
    // The file is written only when the map really changed.
    if (StoreBest(levelName, progress)) SetLevelsProgress(_levelsProgress);
}

CommonLevelSaveInfo StatisticsManager::ProgressForLevel(const std::string& levelName) const {
    auto found = _levelsProgress.find(levelName);
    return found == _levelsProgress.end() ? CommonLevelSaveInfo::Empty : found->second;
}

int StatisticsManager::CompletedLevelsCount() const {
    return LoadInt(kCompletedLevelsCount);
}
void StatisticsManager::SetCompletedLevelsCount(int value) {
    SaveInt(kCompletedLevelsCount, value);
}
int StatisticsManager::CompletedBonusLevelsCount() const {
    return LoadInt(kCompletedBonusLevelsCount);
}
void StatisticsManager::SetCompletedBonusLevelsCount(int value) {
    SaveInt(kCompletedBonusLevelsCount, value);
}

int StatisticsManager::FullCompletedLevelsCount() const {
    // Added in 64 bits, because two stored counts near the int limit would overflow before the
    // clamp could act.
    const int64_t sum = int64_t{CompletedLevelsCount()} + int64_t{CompletedBonusLevelsCount()};
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int StatisticsManager::StartedLevelsCount() const {
    return LoadInt(kStartedLevelsCount);
}
void StatisticsManager::SetStartedLevelsCount(int value) {
    SaveInt(kStartedLevelsCount, value);
}
int StatisticsManager::BattlesCount() const {
    return LoadInt(kBattlesCount);
}
void StatisticsManager::SetBattlesCount(int value) {
    SaveInt(kBattlesCount, value);
}
int StatisticsManager::OpenedGettingSkinsScreenCount() const {
    return LoadInt(kOpenedGettingSkinsScreenCount);
}
void StatisticsManager::SetOpenedGettingSkinsScreenCount(int value) {
    SaveInt(kOpenedGettingSkinsScreenCount, value);
}

int StatisticsManager::CurrentLocationIndex() const {
    return LoadInt(kCurrentLocationIndex);
}
void StatisticsManager::SetCurrentLocationIndex(int value) {
    SaveInt(kCurrentLocationIndex, value);
}
int StatisticsManager::CurrentLocationLevelIndex() const {
    return LoadInt(kCurrentLocationLevelIndex);
}
void StatisticsManager::SetCurrentLocationLevelIndex(int value) {
    SaveInt(kCurrentLocationLevelIndex, value);
}

// Without a saved value this gives Empty, whose Time of -1 makes TakeLeftLevelRecord report
// nothing.
LastCommonLevelSavedProgressInfo StatisticsManager::LastStartedLevelInfo() const {
    return SaveFiles::Load(kLastStartedLevelInfo, LastCommonLevelSavedProgressInfo::Empty);
}
void StatisticsManager::SetLastStartedLevelInfo(const LastCommonLevelSavedProgressInfo& value) {
    SaveFiles::Save(kLastStartedLevelInfo, value);
}

std::optional<CurrentLevelAnalyticsInfo> StatisticsManager::TakeLeftLevelRecord(const CurrentLevelAnalyticsInfo& next) {
    const LastCommonLevelSavedProgressInfo saved = LastStartedLevelInfo();
    if (saved.Time < 0) return std::nullopt;
    // Cleared before the record is handed out, so the same left level is not reported a second
    // time.
    SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);
    // Name, number and the other level fields come from next. Only the count, one lower than in
    // next (5 becomes 4), and the outcome fields differ.
    CurrentLevelAnalyticsInfo left = next;
    left.LevelCount -= 1;
    left.Progress = saved.Progress;
    left.IsWin = false;
    left.PlayTime = saved.Time;
    left.Result = "leave";
    return left;
}

CurrentLevelAnalyticsInfo StatisticsManager::LastLevelAnalyticsInfo() const {
    return SaveFiles::Load(kLastLevelAnalyticsInfo, CurrentLevelAnalyticsInfo{});
}
void StatisticsManager::SetLastLevelAnalyticsInfo(const CurrentLevelAnalyticsInfo& value) {
    SaveFiles::Save(kLastLevelAnalyticsInfo, value);
}

AdType StatisticsManager::LastAdType() const {
    // Loaded as a plain number and compared with the named values before the cast. A stored 7
    // matches none of them and becomes None, so callers get only values that AdType declares.
    const int value = SaveFiles::Load(kLastAdType, static_cast<int>(AdType::None));
    for (const engine::EnumValue& known : engine::EnumNames<AdType>::values)
        if (known.value == value) return static_cast<AdType>(value);
    Debug::LogWarning(std::string("Saved ") + kLastAdType + " " + std::to_string(value) +
                      " is no ad type; read as None");
    return AdType::None;
}
void StatisticsManager::SetLastAdType(AdType value) {
    SaveFiles::Save(kLastAdType, value);
}
std::string StatisticsManager::LastAdPlacement() const {
    return SaveFiles::Load<std::string>(kLastAdPlacement, "");
}
void StatisticsManager::SetLastAdPlacement(const std::string& value) {
    SaveFiles::Save(kLastAdPlacement, value);
}
std::string StatisticsManager::LastChoseWeapon() const {
    return SaveFiles::Load<std::string>(kLastChoseWeapon, "");
}
void StatisticsManager::SetLastChoseWeapon(const std::string& value) {
    SaveFiles::Save(kLastChoseWeapon, value);
}

std::string StatisticsManager::PlayerName() const {
    // The default is looked up on each call and not saved, so until a name is stored the player
    // follows the current text settings.
    return SaveFiles::Load(kPlayerName, DefaultPlayerName());
}

void StatisticsManager::SetPlayerName(const std::string& value) {
    // Saved before the event, which carries no value: listeners that call PlayerName() then get
    // the new name. The event is raised even when the name is the same as before.
    SaveFiles::Save(kPlayerName, value);
    OnPlayerNameChanged.Invoke();
}

}  // namespace game
