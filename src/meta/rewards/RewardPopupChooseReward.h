#pragma once

#include "meta/rewards/ChooseRewardPanelBase.h"
#include "meta/rewards/RewardPopupTwoButtons.h"

namespace game {

// Choose between the main reward for a video and a default reward on its panel. The panel's claims do not close
// the popup; its main and additional buttons do.
class RewardPopupChooseReward : public RewardPopupTwoButtons {
    ENGINE_TYPE(RewardPopupChooseReward, RewardPopupTwoButtons)

public:
    Ref<ChooseRewardPanelBase> chooseRewardPanelBase;

    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
