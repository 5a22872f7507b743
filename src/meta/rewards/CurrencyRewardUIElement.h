#pragma once

#include "meta/rewards/RewardUIElementBase.h"

namespace game {

// A currency reward: collecting flies its coins from the image to the HUD counter; the currency is added when the
// first coin lands and the element counts as collected after the last.
class CurrencyRewardUIElement : public RewardUIElementBase {
    ENGINE_TYPE(CurrencyRewardUIElement, RewardUIElementBase)

public:
    // The flag is not consulted: the currency is always added at the first hit.
    void Collect(bool shouldCollectReward) override;
};

}  // namespace game
