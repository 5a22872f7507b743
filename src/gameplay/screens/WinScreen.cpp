/*
 * Carries a win from its counting to its payout. Show moves the statistics on and stores the kill
 * reward; Finish, reached by the button or by the progress controller's completion event, pays it.
 * The controller's show event sets _shouldHideProgressSkinScreen, which CreateNextLevelCallback
 * later reads to close the popup. Show adds the handlers and Unsubscribe removes them, with
 * _isSubscribed telling whether there are any to remove.
 */
#include "gameplay/screens/WinScreen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/core/startup/GameManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/CompositeFormat.h"
#include "framework/ui/RequiredField.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/progress/CommonProgressSkinScreen.h"
#include "services/rate/RateManager.h"

namespace game {

namespace {

// Stops at the largest int instead of overflowing: 7 gives 8, the maximum gives itself.
int Incremented(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

// The product of two ints always fits in 64 bits and is then clamped: 3 kills at 5 give 15, while
// 100000 at 100000 come out as 2147483647.
int KillsReward(int kills, int perKill) {
    const int64_t reward = static_cast<int64_t>(kills) * perKill;
    return static_cast<int>(std::clamp<int64_t>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The start-up's manager holds them. Instance() with no manager in the scene would make one, and with it a second
// start-up, so a scene without one (a level played on its own) pays nothing for kills.
Ref<GameSettings> CurrentGameSettings() {
    // Either sign is enough: a registered instance, or a scene object that bears the type's name.
    if (!GameManager::HasInstance() && !SceneObject::Find(GameManager::StaticType().name)) {
        Debug::LogWarning("WinScreen: no GameManager in the scene; the kills pay nothing");
        return nullptr;
    }
    Ref<GameManager> manager = GameManager::Instance();
    Ref<GameSettings> settings = manager ? manager->GameSettings() : nullptr;
    if (!settings) Debug::LogError("WinScreen: the GameManager has no _gameSettings; the kills pay nothing");
    return settings;
}

}  // namespace

void WinScreen::Show() {
    // Tested here as well as in the base, whose early return wouldn't stop the rest of this
    // method: the win would be counted twice.
    if (IsShownAlready()) return;
    ResultScreenBase::Show();
    Unsubscribe();
    if (RequiredField(*this, _nextButton, "_nextButton"))
        _nextButton->onClick().Add(this, &WinScreen::NextButtonClicked);

    StatisticsManager& statistics = StatisticsManager::Instance();
    // Counted after the base Show, in keeping with LevelCompleteUiElement, which adds one to this
    // count: with 4 levels done before this win it reads 5, but counting first would make it 6.
    statistics.SetCompletedLevelsCount(Incremented(statistics.CompletedLevelsCount()));
    statistics.SetCurrentLocationLevelIndex(Incremented(statistics.CurrentLocationLevelIndex()));

    Ref<LevelBase> level = LevelsManager::ExistingCurrentLevel();
    const int kills = level ? level->KilledEnemiesCount() : 0;
    Ref<GameSettings> settings = CurrentGameSettings();
    // A missing level or missing settings makes one factor 0, so Finish then pays nothing.
    _finishedCharactersReward = KillsReward(kills, settings ? settings->MainCurrencyPerKilledCharacter : 0);

    const std::string where = "WinScreen '" + sceneObject().name() + "'";
    if (RequiredField(*this, _killEnemiesCurrencyText, "_killEnemiesCurrencyText"))
        _killEnemiesCurrencyText->SetText(CompositeFormat::FormatOrKeep(
            _rewardCurrencyTextFormat, {std::to_string(_finishedCharactersReward)}, where + " _rewardCurrencyTextFormat"));
    if (RequiredField(*this, _killEnemiesCountText, "_killEnemiesCountText"))
        _killEnemiesCountText->SetText(
            CompositeFormat::FormatOrKeep(_countTextFormat, {std::to_string(kills)}, where + " _countTextFormat"));

    RateManager::Instance()->TryShowRatePopup();

    if (_progressSkinUiController) {
        _progressSkinUiController->OnShowProgressScreen.Add(this, &WinScreen::ProgressSkinUiControllerOnShowProgressScreen);
        _progressSkinUiController->OnProgressScreenCompleted.Add(
            this, &WinScreen::ProgressSkinUiControllerOnProgressScreenCompleted);
    }
    // Set even if the button or the controller is missing, since Unsubscribe checks each of them
    // itself.
    _isSubscribed = true;
}

void WinScreen::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    Unsubscribe();
}

void WinScreen::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (_nextButton) _nextButton->onClick().Remove(this, &WinScreen::NextButtonClicked);
    if (_progressSkinUiController) {
        _progressSkinUiController->OnShowProgressScreen.Remove(this,
                                                               &WinScreen::ProgressSkinUiControllerOnShowProgressScreen);
        _progressSkinUiController->OnProgressScreenCompleted.Remove(
            this, &WinScreen::ProgressSkinUiControllerOnProgressScreenCompleted);
    }
}

void WinScreen::Finish() {
    // The test must come before the base call, which sets the flag, and can't be left to it: a
    // click followed by the completion event would pay the reward twice.
    if (IsFinishStarted()) return;
    ResultScreenBase::Finish();
    if (_finishedCharactersReward != 0) MainMoneyHandler::Instance()->AddResource(_finishedCharactersReward);
}

void WinScreen::CreateNextLevelCallback() {
    ResultScreenBase::CreateNextLevelCallback();
    if (!_shouldHideProgressSkinScreen) return;
    // Cleared before the search, so one show event leads to one attempt to hide, whether or not a
    // popup is found.
    _shouldHideProgressSkinScreen = false;
    // The bar shows the game's own popup class, so the popup is the shown one of the progress-popup family.
    Ref<ScreensManager> screens = ScreensManager::Instance();
    for (const ShowedPopupInfo& shown : screens->ShowedPopups()) {
        if (dynamic_cast<CommonProgressSkinScreen*>(shown.Popup.Get())) {
            Ref<PopupBase> popup = shown.Popup;  // the hide drops the entry
            screens->HidePopup(popup);
            // The list has just lost an entry, so the loop must not go on over it.
            return;
        }
    }
}

void WinScreen::ProgressSkinUiControllerOnShowProgressScreen() {
    _shouldHideProgressSkinScreen = true;
    HideControlElements();
}

// Takes the same road as a click, so the reward and the once-per-showing check apply here too.
void WinScreen::ProgressSkinUiControllerOnProgressScreenCompleted() { Finish(); }

void WinScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_nextButton", _nextButton);
    v("_killEnemiesCountText", _killEnemiesCountText);
    v("_killEnemiesCurrencyText", _killEnemiesCurrencyText);
    v("_currencyImage", _currencyImage);
    v("_countTextFormat", _countTextFormat);
    v("_rewardCurrencyTextFormat", _rewardCurrencyTextFormat);
    v("_progressSkinUiController", _progressSkinUiController);
}

}  // namespace game
