#pragma once

#include <string>

#include "framework/ui/screens/ScreenBaseShowInfo.h"
#include "meta/resources/RewardSO.h"

namespace game {

class RewardPopupShowInfo : public ScreenBaseShowInfo {
public:
    Ref<RewardSO> mainReward;
    // Replaces the header's text when not empty.
    std::string headerText;
};

class RewardPopupChooseRewardInfo : public RewardPopupShowInfo {
public:
    Ref<RewardSO> defaultReward;
};

}  // namespace game
