#pragma once

#include "meta/rewards/ChooseRewardPanelBase.h"
#include "meta/rewards/RewardUIElementBase.h"

namespace game {

// The choose panel with the default reward shown in a reward element.
class ChooseRewardCurrencyPanel : public ChooseRewardPanelBase {
    ENGINE_TYPE(ChooseRewardCurrencyPanel, ChooseRewardPanelBase)

public:
    Ref<RewardUIElementBase> rewardElement;

    void Show(Ref<RewardSO> special, Ref<RewardSO> defaultValue) override {
        Super::Show(special, defaultValue);
        if (rewardElement) rewardElement->Initialize(defaultValue);
    }

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("rewardElement", rewardElement);
    }
};

}  // namespace game
