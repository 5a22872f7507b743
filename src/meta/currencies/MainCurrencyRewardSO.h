#pragma once

#include "meta/currencies/CurrencyRewardSO.h"
#include "meta/currencies/MainMoneyHandler.h"

namespace game {

// The main-money reward of the ad-money button, deep links and the like. Its Id is its amount text.
class MainCurrencyRewardSO : public CurrencyRewardSO<MainMoneyHandler> {
    ENGINE_TYPE(MainCurrencyRewardSO, CurrencyRewardSO<MainMoneyHandler>)

public:
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override;
    std::string Text() const override;
    Ref<MainMoneyHandler> Handler() const override;
    std::string ToString() const override;
};

}  // namespace game
