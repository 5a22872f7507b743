#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "meta/progress/CommonProgressSkinScreen.h"
#include "meta/progress/ProgressSkinSettings.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The win screen's progress-skin bar. It only shows the progress the skin store keeps: a win adds
// ProgressForAdd percent and the bar fills toward it in real time; a full bar opens the progress popup.
class ProgressSkinUiController : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(ProgressSkinUiController, Behaviour)

public:
    struct CurrentSkinScreenSettings {
        int NumberScreenSkinSettings = 0;
        Ref<ProgressSkinSettings> SkinSettings;

        void VisitFields(FieldVisitor& v) {
            v("NumberScreenSkinSettings", NumberScreenSkinSettings);
            v("SkinSettings", SkinSettings);
        }
    };
    struct ProgressSkinInfo {
        std::string Type;  // a skin kind
        std::string Text;

        void VisitFields(FieldVisitor& v) {
            v("Type", Type);
            v("Text", Text);
        }
    };

    // Raised when the popup is asked for, when it has finished (after its own callback), when a fill ends.
    Event<> OnShowProgressScreen;
    Event<> OnProgressScreenCompleted;
    Event<> OnCompleteFilling;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override;
    void Hide() override;

    // One more step toward the skin, shown by a fill; nothing without a skin or settings.
    void AddProgress();
    // Opens the progress popup; with none configured the callback runs at once, so nothing waits for it.
    void ShowProgressScreen(std::function<void()> callback);

    bool IsCompleted() const { return _isCompleted; }
    bool IsCollected() const { return _isCollected; }
    float TargetFillAmount() const { return _targetFillAmount; }
    bool IsTargetCompleted() const { return Mathf::Approximately(_targetFillAmount, 1.0f); }
    bool IsNextFillIsFinal() const;
    // The settings for the player's count of opened skin popups; null (logged) when none are authored.
    Ref<ProgressSkinSettings> CurrentSkinScreenSetting();

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Image> _progressImage;
    Ref<engine::Image> _rewardImage;
    Ref<engine::Text> _progressText;
    Ref<engine::Text> _newSkinText;
    EntitiesSwitcher _completedProgressSwitcher;
    Ref<engine::Button> _addProgressButton;
    Ref<engine::Button> _addSkinButton;
    bool _isAutomaticControl = false;
    float _animationDelayToFill = 1;  // real seconds
    float _animationFillTime = 1;     // real seconds
    EntitiesSwitcher _emptyRewardSwitcher;
    Ref<CommonProgressSkinScreen> _progressSkinScreen;
    std::vector<CurrentSkinScreenSettings> _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _infos;

private:
    // The stored percent and the condition; a condition not above 0 reads as a full bar.
    int Progress() const;
    int Condition() const;
    float FillOf(int progress) const;
    void Refresh();
    void RefreshWithAnimation();
    void SetText(int percent);
    void StopFill();
    void AddProgressButtonClicked();
    void AddSkinButtonClicked();
    void RemoveButtonListeners();

    Ref<ProgressSkinSettings> _currentSkinSettings;
    Ref<ISkinReward> _reward;
    bool _isCompleted = false;
    bool _isCollected = false;
    float _targetFillAmount = 0;
    engine::RoutineHandle _delayFillRoutine;
    engine::Tween _fillTweener;
};

}  // namespace game
