/*
 * Turns the saved location and level indices into a live level and carries it through start, pause
 * save and finish. CreateLevel picks the entry and loads its template; OnTemplateLoaded then
 * replaces the old level, fills the analytics record, runs the callback, initialises the level and
 * equips the weapon. StartLevel and the finish handler work on that same level and record, so they
 * count on a creation having completed. FinishLevelCompletely leads from a result screen back into
 * CreateLevel.
 */
#include "gameplay/levels/LevelsManager.h"

#include <cmath>
#include <limits>
#include <memory>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/RendererUtils.h"
#include "framework/core/utils/StringUtils.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundSettings.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/UiSeams.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/LoseScreen.h"
#include "gameplay/screens/WinScreen.h"
#include "gameplay/screens/WinScreenInfo.h"
#include "gameplay/startweapon/WeaponsManager.h"
#include "gameplay/weapons/PlayerWeaponController.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "platform/core/FieldErrors.h"
#include "platform/render/RenderSettings.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

namespace {

constexpr const char* LevelIndexKey = "current_location_level_index";
constexpr const char* LocationIndexKey = "current_location_index";

void ShowGameScreenAndUnblock() {
    Ref<ScreensManager> screens = ScreensManager::Instance();
    screens->UnBlockUi();
    screens->ShowScreen<GameScreen>();
}

// A missing player or holder costs only the weapon: it is logged, and the caller still goes on to
// open the game screen.
void SetPlayerWeapon(const Ref<Player>& player, const Ref<ISkinReward>& skin) {
    Ref<PlayerWeaponController> holder = player ? player->PlayerWeaponController() : nullptr;
    if (holder) {
        holder->SetWeapon(skin);
    } else {
        Debug::LogError("LevelsManager: the level's player has no PlayerWeaponController; the chosen weapon is not given");
    }
}

}  // namespace

void LevelsManager::Initialize() {
    Super::Initialize();
    _analyticsManager = AnalyticsManager::Instance();
    SoundManager::Instance()->PlayMainAudio(_mainAudioName, _musicSettings);
    // The UI framework cannot name the level's reader, so the switching elements follow the current level's.
    UiSeams::inputReader = [](const SwitchableByInputUiElement&) -> Ref<IInputReader> {
        // Resolved on each call rather than held, since levels are replaced; without a manager or
        // a level the answer is null.
        Ref<LevelBase> level = LevelsManager::Instance() ? LevelsManager::Instance()->CurrentLevel() : nullptr;
        return level ? Ref<IInputReader>(level->sceneObject().GetComponentInChildren<CommonInputReader>()) : nullptr;
    };
}

Ref<LevelBase> LevelsManager::ExistingCurrentLevel() {
    if (!HasInstance()) return nullptr;
    Ref<LevelsManager> manager = Instance();
    return manager ? manager->CurrentLevel() : nullptr;
}

// Choosing the level

void LevelsManager::CreateLevel(Callback callback) {
    if (!_currentLocationsSettings) {
        Debug::LogError("LevelsManager has no locations settings; no level is created");
        return;
    }
    StatisticsManager& statistics = StatisticsManager::Instance();
    LocationInfo* location = _currentLocationsSettings->CurrentLocation();
    if (!location) return;
    const int levelIndex = LocationsSettings::SavedIndex(statistics.CurrentLocationLevelIndex(), LevelIndexKey);
    // The saved level index has run past the location, so play moves to the next location's first
    // level: with 5 levels, saved location 2 and level 5 become location 3 and level 0. A location
    // without levels is stepped over in the same way, but only once per call.
    if (static_cast<size_t>(levelIndex) >= location->LocationLevels.size()) {
        const int locationIndex = LocationsSettings::SavedIndex(statistics.CurrentLocationIndex(), LocationIndexKey);
        statistics.SetCurrentLocationLevelIndex(0);
        // At the largest int the index stays as it is, since adding one would overflow; the same
        // location is then played again from level 0.
        if (locationIndex < std::numeric_limits<int>::max()) statistics.SetCurrentLocationIndex(locationIndex + 1);
        // Read again because the index has moved; CurrentLevelInfo below looks in the new
        // location, and the two must match.
        location = _currentLocationsSettings->CurrentLocation();
        if (!location) return;
    }
    LevelInfo* level = _currentLocationsSettings->CurrentLevelInfo();
    if (!level) return;
    CreateLevel(level, location, std::move(callback));
}

// Creating a level

void LevelsManager::CreateLevel(LevelInfo* levelInfo, LocationInfo* location, Callback callback) {
    if (!levelInfo || !location) {
        Debug::LogError("LevelsManager.CreateLevel needs a level and its location");
        return;
    }
    // The load may complete later, so the callback carries its own reference and checks it. The
    // two raw pointers rest on the rule that the catalogue's lists do not change while the game
    // runs.
    Ref<LevelsManager> self(this);
    levelInfo->LoadLevelAsync([self, levelInfo, location, callback = std::move(callback)](Ref<LevelBase> loaded) {
        if (self) self->OnTemplateLoaded(levelInfo, location, loaded, callback);
    });
}

void LevelsManager::OnTemplateLoaded(LevelInfo* levelInfo, LocationInfo* location,
                                     const Ref<LevelBase>& levelTemplate, const Callback& callback) {
    // Checked before the old level is torn down. The callback does not run on this path.
    if (!levelTemplate) {
        Debug::LogError("Level '" + levelInfo->LevelTemplateAsset.Name() + "' of location '" +
                        location->LocationName +
                        "' can't be created: its template did not load or its root has no LevelBase");
        return;
    }

    // Has to come before the fields are assigned below: it disposes of the level and the entry
    // they still hold.
    DestroyCurrentLevel();

    engine::RenderSettings::SetSkybox(location->SkyboxMaterial);
    engine::RenderSettings::SetAmbientLight(location->EnvironmentColor);
    RendererUtils::ApplyFog(location->FogConfiguration);

    _currentLevelInfo = levelInfo;
    _currentLevel = Instantiate(*levelTemplate);
    _currentLevel->SetCurrentLevelInfo(levelInfo);
    _currentLevel->SetCurrentLocationInfo(location);

    // Needs the entry and the instance set above. ReportLeftLevel follows because it hands this
    // freshly filled record to the statistics store.
    FillAnalytics();
    ReportLeftLevel();

    // The callback sees the new level as current, but not yet initialised.
    if (callback) callback();

    // The callback may have moved on already (a tuning menu creating another level).
    if (!_currentLevel) return;
    _currentLevel->Initialize();
    // Added after Initialize, so a finish raised inside Initialize would not reach the handler.
    // DestroyCurrentLevel removes it again.
    _currentLevel->OnLevelFinished.Add(this, &LevelsManager::CurrentLevelOnOnLevelFinished);

    EquipWeapon();
}

// Takes the level down from the outside in: its screen, its finish handler, the level itself, then
// its object and its template. With no current level it returns at once and unloads nothing.
void LevelsManager::DestroyCurrentLevel() {
    if (!_currentLevel) return;
    Ref<ScreensManager> screens = ScreensManager::Instance();
    if (screens->GetCurrentScreen<GameScreen>()) screens->HideScreen<GameScreen>();
    // Removed before Dispose, so a finish raised during the teardown opens no result screen and
    // sends no event.
    _currentLevel->OnLevelFinished.Remove(this, &LevelsManager::CurrentLevelOnOnLevelFinished);
    _currentLevel->Dispose();
    SceneObject& root = _currentLevel->sceneObject();
    // Deactivated first, so the old level is already out of play when the new one is instantiated,
    // whenever the object itself is freed.
    root.SetActive(false);
    Destroy(&root);
    _currentLevel = nullptr;
    // Unloads the template even when the new level is the same entry: the new copy is made from the template
    // already delivered, which lives until the end of the frame.
    if (_currentLevelInfo) _currentLevelInfo->Dispose();
}

// Builds a new record and replaces the old one whole, so nothing of the last level's result stays
// in it.
void LevelsManager::FillAnalytics() {
    StatisticsManager& statistics = StatisticsManager::Instance();
    const int completed = statistics.FullCompletedLevelsCount();
    const int levelsCount = _currentLocationsSettings ? _currentLocationsSettings->LevelsCount() : 0;

    CurrentLevelAnalyticsInfo info;
    // Counted from 1: with 7 levels completed this is number 8. At the largest int the count is
    // kept instead of overflowing.
    info.LevelNumber = completed == std::numeric_limits<int>::max() ? completed : completed + 1;
    info.LevelName = _currentLevelInfo->LevelTemplateAsset.Name();
    const int started = statistics.StartedLevelsCount();
    // StartLevel raises the stored count only later, so the coming start is counted ahead here: 3
    // stored starts give 4.
    info.LevelCount = started == std::numeric_limits<int>::max() ? started : started + 1;
    info.LevelDiff = _currentLevel->LevelDifficulty();
    // The pass over the catalogue, counted from 1: with 20 levels, 19 completed give loop 1 and 20
    // give loop 2. An empty catalogue gives 1, which also keeps the division away from zero.
    info.LevelLoop = levelsCount > 0 ? static_cast<int>(std::floor(static_cast<double>(completed) / levelsCount)) + 1
                                     : 1;
    info.LevelRandom = false;
    info.LevelType = StringUtils::ToLower(_currentLevel->LevelType());
    info.LevelGameMode = _currentLevel->LevelGameMode();
    _currentLevelAnalytics = info;
}

void LevelsManager::ReportLeftLevel() {
    if (auto left = StatisticsManager::Instance().TakeLeftLevelRecord(_currentLevelAnalytics)) InvokeFinishEvent(*left);
}

// Both ways end in ShowGameScreenAndUnblock, either at once or when the popup answers, so a new
// exit has to call it too.
void LevelsManager::EquipWeapon() {
    Ref<game::Player> player = _currentLevel->Player();
    if (_currentLevel->ShouldShowChooseWeaponPopup()) {
        // Holds the player instead of reading _currentLevel later, so the choice goes to the level
        // the popup was opened for. With a null reward nothing is saved or equipped, but the game
        // screen still opens.
        WeaponsManager::Instance()->ShowStartWeaponsPopup([player](Ref<WeaponSkinReward> reward) {
            if (reward) {
                StatisticsManager::Instance().SetLastChoseWeapon(reward->Id());
                SetPlayerWeapon(player, reward.As<ISkinReward>());
            }
            ShowGameScreenAndUnblock();
        });
        return;
    }
    // A loss leaves this id untouched while a win overwrites it, so a level replayed after a loss
    // can get the same weapon without the popup. An id that finds no skin equips nothing.
    const std::string chosen = StatisticsManager::Instance().LastChoseWeapon();
    if (!chosen.empty()) {
        if (Ref<ISkinReward> skin = WeaponSkinResourceHandler::Instance()->SkinForId(chosen))
            SetPlayerWeapon(player, skin);
    }
    ShowGameScreenAndUnblock();
}

// Start

void LevelsManager::StartLevel() {
    if (!_currentLevel) {
        Debug::LogError("LevelsManager.StartLevel without a level");
        return;
    }
    _currentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Start;
    StatisticsManager& statistics = StatisticsManager::Instance();
    const int started = statistics.StartedLevelsCount();
    if (started < std::numeric_limits<int>::max()) statistics.SetStartedLevelsCount(started + 1);
    _currentLevel->StartMatch();
    if (!_analyticsManager) return;
    AnalyticsParameters parameters;
    _currentLevelAnalytics.AppendLevelParameters(parameters);
    _analyticsManager->SendEvent(LevelStartEvent, parameters, AnalyticsType::CustomEvents);
    _analyticsManager->ForceSendAllEvents();
}

// Pause save

void LevelsManager::SaveData() {
    // A pause in another state leaves the stored record untouched.
    if (!_currentLevel || GameStateManager::Instance()->GameState() != GameState::Game) return;
    _currentLevelProgressInfo = {_currentLevel->PlayTime(), _currentLevel->Progress()};
    StatisticsManager::Instance().SetLastStartedLevelInfo(_currentLevelProgressInfo);
}

// Finish

void LevelsManager::CurrentLevelOnOnLevelFinished(bool isWin) {
    StatisticsManager& statistics = StatisticsManager::Instance();
    if (isWin) {
        statistics.SetLastChoseWeapon("");
        Ref<RewardSO> progressSkin = WeaponSkinResourceHandler::Instance()->GetProgressSkin();
        // The weapon handler's progress skin comes first; the sword handler is asked only when
        // there is none.
        if (!progressSkin) progressSkin = SwordSkinResourceHandler::Instance()->GetProgressSkin();
        Ref<ISkinReward> reward = progressSkin.As<ISkinReward>();
        SoundManager::Instance()->PlaySfx(SoundSettings::Instance()->WinSound);
        auto info = std::make_shared<WinScreenInfo>();
        info->SetReward(reward);
        ScreensManager::Instance()->ShowScreen<WinScreen>(info);
    } else {
        // The delayed part captures neither the manager nor the level, so it does not depend on
        // them when the time is up.
        DelayManager::Instance()->ExecuteInTime(_delayShowingLoseScreen, [] {
            SoundManager::Instance()->PlaySfx(SoundSettings::Instance()->LoseSound);
            ScreensManager::Instance()->ShowScreen<LoseScreen>();
        });
    }

    // Replaces what SaveData may have stored during the match; left in place, it would stand for a
    // level closed midway.
    statistics.SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);
    _currentLevelAnalytics.IsWin = isWin;
    // The handler is public, so it also copes with no level and then reports zero progress and
    // play time.
    _currentLevelAnalytics.Progress = _currentLevel ? _currentLevel->Progress() : 0.0f;
    _currentLevelAnalytics.PlayTime = _currentLevel ? _currentLevel->PlayTime() : 0;
    _currentLevelAnalytics.Result = isWin ? "win" : "lose";
    InvokeFinishEvent(_currentLevelAnalytics);
}

// Takes the record as a parameter because it serves both the level just finished and the one that
// ReportLeftLevel gets from the store.
void LevelsManager::InvokeFinishEvent(const CurrentLevelAnalyticsInfo& analyticsInfo) {
    if (!_analyticsManager) return;
    AnalyticsParameters parameters;
    analyticsInfo.AppendFinishParameters(parameters);
    _analyticsManager->SendEvent(LevelFinishEvent, parameters, AnalyticsType::CustomEvents);
    _analyticsManager->ForceSendAllEvents();
}

// Moving on

void LevelsManager::FinishLevelCompletely(const std::string& placement, Callback callback) {
    // Blocked before the load begins, since the template may arrive frames later and the result
    // screen is still up until then.
    ScreensManager::Instance()->BlockUi();
    AdvertisementManager::Instance()->ShowInterstitial(placement, nullptr);
    CreateLevel([callback = std::move(callback)] {
        ScreensManager::Instance()->BlockUi();
        if (callback) callback();
        // Asked for before EquipWeapon shows the game screen; the other way round, the current
        // screen could be the game screen itself.
        ScreensManager::Instance()->HideCurrentScreen([] { ScreensManager::Instance()->UnBlockUi(); });
    });
}

void LevelsManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_currentLocationsSettings", _currentLocationsSettings);
    v("_delayShowingLoseScreen", _delayShowingLoseScreen);
    v("_mainAudioName", _mainAudioName);
    v("_musicSettings", _musicSettings);
}

}  // namespace game
