/*
 * Drives the skin bar from the progress kept by the reward. Initialize takes the reward, Show
 * picks the settings and draws the current state, and AddProgress first adds the percent, then
 * lets the bar catch up through a delay and a tween in real time. The end of that fill redraws
 * everything from the reward and raises OnCompleteFilling, after which an owner can ask for the
 * popup. Hide cancels a running fill and drops the reward, so Initialize has to supply it again
 * before the next Show.
 */
#include "meta/progress/ProgressSkinUiController.h"

#include <algorithm>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/CompositeFormat.h"
#include "framework/ui/screens/ScreensManager.h"
#include "meta/progress/IUiProgressSkinInfo.h"
#include "services/ads/AdvertisementManager.h"
#include "meta/skins/SkinUnlockTypes.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ProgressSkinUiController::Initialize(const ScreenBaseShowInfoPtr& info) {
    // The cast gives null for absent info and for info of another type; _reward then keeps its
    // value, which is null after a Hide.
    if (auto* progressInfo = dynamic_cast<IUiProgressSkinInfo*>(info.get())) _reward = progressInfo->Reward();
}

Ref<ProgressSkinSettings> ProgressSkinUiController::CurrentSkinScreenSetting() {
    // The choice is kept until Hide, so one showing uses the same settings even if the count of
    // opened screens rises meanwhile.
    if (_currentSkinSettings) return _currentSkinSettings;
    if (_infoSkinScreenSettings.empty()) {
        Debug::LogError(sceneObject().name() + ": ProgressSkinUiController has no _infoSkinScreenSettings");
        return nullptr;
    }
    const int opened = StatisticsManager::Instance().OpenedGettingSkinsScreenCount();
    // The first entry in list order whose number is at least the count wins, so the list has to be
    // in ascending order. With entries 1, 3 and 5, a count of 2 takes the entry for 3, and a count
    // of 9 falls back to the last.
    auto found = std::find_if(_infoSkinScreenSettings.begin(), _infoSkinScreenSettings.end(),
                              [&](const CurrentSkinScreenSettings& s) { return s.NumberScreenSkinSettings >= opened; });
    _currentSkinSettings = (found != _infoSkinScreenSettings.end() ? *found : _infoSkinScreenSettings.back()).SkinSettings;
    if (!_currentSkinSettings)
        Debug::LogError(sceneObject().name() + ": ProgressSkinUiController's chosen settings have no SkinSettings");
    return _currentSkinSettings;
}

void ProgressSkinUiController::Show() {
    _isCompleted = false;
    _targetFillAmount = 0;
    _emptyRewardSwitcher.SwitchActivity(!_reward, true);
    // This call also fills _currentSkinSettings, which SetText and IsNextFillIsFinal read
    // directly.
    if (!_reward || !CurrentSkinScreenSetting()) return;
    RemoveButtonListeners();
    if (_addProgressButton)
        _addProgressButton->onClick().Add(this, &ProgressSkinUiController::AddProgressButtonClicked);
    if (_addSkinButton) _addSkinButton->onClick().Add(this, &ProgressSkinUiController::AddSkinButtonClicked);
    Refresh();
    if (_isAutomaticControl) {
        AddProgress();
    } else {
        // Refresh has just set the flag; clearing it tells whoever checks IsCollected that
        // progress is still to be added.
        _isCollected = false;
    }
    if (_newSkinText) {
        const std::string kind = _reward->SkinType();
        auto info = std::find_if(_infos.begin(), _infos.end(), [&](const ProgressSkinInfo& i) { return i.Type == kind; });
        if (info != _infos.end()) _newSkinText->SetText(info->Text);
    }
}

void ProgressSkinUiController::Hide() {
    // A configured popup resets the progress itself on Get or Skip; without one, a full bar is
    // reset here, while _reward is still held.
    const bool completedWithoutPopup = _isCompleted && !_progressSkinScreen;
    _currentSkinSettings = nullptr;
    RemoveButtonListeners();
    if (completedWithoutPopup && _reward) _reward->ResetProgressSkin();
    StopFill();
    _reward = nullptr;
}

int ProgressSkinUiController::Progress() const {
    return _reward ? _reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value : 0;
}

int ProgressSkinUiController::Condition() const {
    return _reward ? _reward->GetSkinInfo(SkinGetType::PercentProgress).Value : 0;
}

float ProgressSkinUiController::FillOf(int progress) const {
    const int condition = Condition();
    // The casts avoid integer division: 40 of 100 gives 0.4. The result is not clamped, so 120 of
    // 100 gives 1.2.
    return condition > 0 ? static_cast<float>(progress) / static_cast<float>(condition) : 1.0f;
}

void ProgressSkinUiController::SetText(int percent) {
    if (!_progressText || !_currentSkinSettings) return;
    _progressText->SetText(CompositeFormat::FormatOrKeep(_currentSkinSettings->ProgressTextFormat,
                                                         {std::to_string(percent)}, "ProgressSkinUiController"));
}

void ProgressSkinUiController::Refresh() {
    const int progress = Progress(), condition = Condition();
    if (_progressImage) _progressImage->SetFillAmount(FillOf(progress));
    // std::clamp needs its upper bound to be no lower than its lower one, hence the max for a
    // negative condition.
    SetText(std::clamp(progress, 0, std::max(condition, 0)));
    const bool complete = _reward && _reward->IsProgressCompleted(SkinGetType::PercentProgress);
    _completedProgressSwitcher.SwitchActivity(complete, true);
    if (_rewardImage && _reward)
        _rewardImage->SetSprite((complete ? _reward->Sprite() : _reward->InactiveSprite()).Get());
    _isCompleted = complete;
    _isCollected = true;
}

void ProgressSkinUiController::AddProgress() {
    Ref<ProgressSkinSettings> settings = CurrentSkinScreenSetting();
    if (!_reward || !settings) return;
    _isCollected = false;
    // Added before the animation, so cancelling the fill loses only the movement of the bar, not
    // the progress.
    _reward->Collect(SkinValue(settings->ProgressForAdd, SkinGetType::PercentProgress,
                               std::string(SkinUnlockTypes::PercentProgress)),
                     false);
    RefreshWithAnimation();
}

void ProgressSkinUiController::RefreshWithAnimation() {
    StopFill();
    // A progress of 110 of 100 gives 1.1 and is cut to 1, the value IsTargetCompleted compares
    // with.
    const float target = std::clamp(FillOf(Progress()), 0.0f, 1.0f);
    _targetFillAmount = target;
    const float current = _progressImage ? _progressImage->fillAmount() : target;
    // A bar already at its target gets a tween of zero length rather than none, because
    // OnCompleteFilling is raised from the tween's completion.
    const float duration = Mathf::Approximately(current, target) ? 0.0f : _animationFillTime;
    const int condition = Condition();
    Ref<ProgressSkinUiController> self(this);
    Ref<engine::Image> bar = _progressImage;
    _delayFillRoutine =
        DelayManager::Instance()->ExecuteInTimeUnscaled(_animationDelayToFill, [self, bar, target, duration, condition] {
            if (!self) return;
            self->_fillTweener = engine::Tweens()
                                     .To([bar, target] { return bar ? bar->fillAmount() : target; },
                                         [self, bar, condition](float fill) {
                                             if (bar) bar->SetFillAmount(fill);
                                             // The fraction is cut off: with a condition of 100, a
                                             // fill of 0.456 shows 45.
                                             if (self) self->SetText(static_cast<int>(static_cast<float>(condition) * fill));
                                         },
                                         target, duration)
                                     .SetUpdate(true)
                                     .SetTarget(self)
                                     .OnComplete([self] {
                                         if (!self) return;
                                         // Refresh comes before the event so that listeners read
                                         // the final IsCompleted and IsCollected.
                                         self->Refresh();
                                         self->OnCompleteFilling.Invoke();
                                     });
        });
}

void ProgressSkinUiController::StopFill() {
    // The fill may still be waiting in its delay or already be tweening, so both are stopped.
    DelayManager::Instance()->StopExecuter(_delayFillRoutine);
    _delayFillRoutine = {};
    _fillTweener.Kill();
}

bool ProgressSkinUiController::IsNextFillIsFinal() const {
    if (!_reward || !_currentSkinSettings) return false;
    // Widened so the sum cannot overflow an int. With 80 reached, a step of 20 and a condition of
    // 100, the next fill is final.
    return static_cast<long long>(Progress()) + _currentSkinSettings->ProgressForAdd >= Condition();
}

void ProgressSkinUiController::ShowProgressScreen(std::function<void()> callback) {
    Ref<ProgressSkinUiController> self(this);
    // The callback is held by copy and does not depend on self, so it still runs if the bar is
    // gone; only the event is skipped then.
    auto completed = [self, callback] {
        if (callback) callback();
        if (self) self->OnProgressScreenCompleted.Invoke();
    };
    if (!_progressSkinScreen) {
        OnShowProgressScreen.Invoke();
        completed();
        return;
    }
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->SetReward(_reward);
    info->Callback = completed;
    ScreensManager::Instance()->ShowPopup(_progressSkinScreen, info);
    OnShowProgressScreen.Invoke();
}

void ProgressSkinUiController::AddProgressButtonClicked() {
    Ref<ProgressSkinUiController> self(this);
    Ref<ProgressSkinSettings> settings = CurrentSkinScreenSetting();
    if (!settings) return;
    AdvertisementManager::Instance()->ShowVideo(
        [self](bool success) {
            if (success && self) self->AddProgress();
        },
        settings->AddProgressAdPlacement);
}

void ProgressSkinUiController::AddSkinButtonClicked() {
    Ref<ProgressSkinUiController> self(this);
    Ref<ProgressSkinSettings> settings = CurrentSkinScreenSetting();
    if (!settings) return;
    AdvertisementManager::Instance()->ShowVideo(
        [self](bool success) {
            if (!success || !self || !self->_reward) return;
            // With the flag cleared, a later Hide does not reset the progress of the skin being
            // collected here.
            self->_isCompleted = false;
            self->_reward->Collect();
        },
        settings->AddSkinAdPlacement);
}

void ProgressSkinUiController::RemoveButtonListeners() {
    if (_addProgressButton)
        _addProgressButton->onClick().Remove(this, &ProgressSkinUiController::AddProgressButtonClicked);
    if (_addSkinButton) _addSkinButton->onClick().Remove(this, &ProgressSkinUiController::AddSkinButtonClicked);
}

void ProgressSkinUiController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_progressImage", _progressImage);
    v("_rewardImage", _rewardImage);
    v("_progressText", _progressText);
    v("_newSkinText", _newSkinText);
    v("_completedProgressSwitcher", _completedProgressSwitcher);
    v("_addProgressButton", _addProgressButton);
    v("_addSkinButton", _addSkinButton);
    v("_isAutomaticControl", _isAutomaticControl);
    v("_animationDelayToFill", _animationDelayToFill);
    v("_animationFillTime", _animationFillTime);
    v("_emptyRewardSwitcher", _emptyRewardSwitcher);
    v("_progressSkinScreen", _progressSkinScreen);
    v("_infoSkinScreenSettings", _infoSkinScreenSettings);
    v("_infos", _infos);
}

}  // namespace game
