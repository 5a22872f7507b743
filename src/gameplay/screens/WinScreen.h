#pragma once

#include <string>

#include "gameplay/screens/ResultScreenBase.h"
#include "meta/progress/ProgressSkinUiController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Ends a won level: counts the win and moves the saved level index on, shows the kills and their money, asks for a
// rating, and hosts the progress-skin bar, whose popup can finish the screen by itself. The money is paid when
// Finish runs.
class WinScreen : public ResultScreenBase {
    ENGINE_TYPE(WinScreen, ResultScreenBase)

public:
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;
    void Finish() override;
    void CreateNextLevelCallback() override;

    int FinishedCharactersReward() const { return _finishedCharactersReward; }

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Button> _nextButton;
    Ref<engine::Text> _killEnemiesCountText;
    Ref<engine::Text> _killEnemiesCurrencyText;
    Ref<engine::Image> _currencyImage;
    std::string _countTextFormat = "x{0}";
    std::string _rewardCurrencyTextFormat = "+{0}";
    Ref<ProgressSkinUiController> _progressSkinUiController;

private:
    void ProgressSkinUiControllerOnShowProgressScreen();
    void ProgressSkinUiControllerOnProgressScreenCompleted();
    void Unsubscribe();

    int _finishedCharactersReward = 0;
    bool _shouldHideProgressSkinScreen = false;
    bool _isSubscribed = false;
};

}  // namespace game
