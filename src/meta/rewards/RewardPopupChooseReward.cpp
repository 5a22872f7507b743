/*
 * Ties a choose panel to the popup's showing: Initialize arms it with the main and default
 * rewards, and Hide disarms both of its buttons.
 */
#include "meta/rewards/RewardPopupChooseReward.h"

#include "meta/rewards/RewardPopupShowInfo.h"

namespace game {

void RewardPopupChooseReward::Initialize(const ScreenBaseShowInfoPtr& data) {
    Super::Initialize(data);
    const auto* info = dynamic_cast<const RewardPopupChooseRewardInfo*>(data.get());
    // Relies on the base Initialize having set mainReward. A plain RewardPopupShowInfo fails the
    // cast and leaves the panel untouched.
    if (info && chooseRewardPanelBase) chooseRewardPanelBase->Show(mainReward, info->defaultReward);
}

void RewardPopupChooseReward::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    if (chooseRewardPanelBase) chooseRewardPanelBase->UnSubscribeFromButtons(true);
}

void RewardPopupChooseReward::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("chooseRewardPanelBase", chooseRewardPanelBase);
}

}  // namespace game
