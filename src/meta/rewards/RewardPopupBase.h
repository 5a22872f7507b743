#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/PopupBase.h"
#include "meta/resources/RewardSO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Claims one reward: the main button collects mainReward and closes the popup, once per showing. Shown with a
// RewardPopupShowInfo; shown without one it keeps its authored texts and reward.
class RewardPopupBase : public PopupBase {
    ENGINE_TYPE(RewardPopupBase, PopupBase)

public:
    Ref<engine::Button> mainClaimButton;
    Ref<engine::Image> mainRewardImage;
    std::vector<Ref<engine::Text>> mainRewardTexts;
    Ref<engine::Text> headerText;
    std::string mainRewardText = "{0}";
    bool shouldFormatMainRewardText = true;
    Ref<RewardSO> mainReward;

    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;
    // Closes the popup; nothing is collected.
    void RewardClaimed() { ClosePopup(); }

    void VisitFields(FieldVisitor& v) override;

private:
    void OnMainButtonClicked();
    void StopListeningMain();

    Event<>::Token mainClickToken = 0;
};

}  // namespace game
