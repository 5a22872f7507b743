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
    std::string RewardType() const override { return std::string(RewardTypes::CurrencyMain); }
    std::string Text() const override { return std::to_string(AmountToAdd()); }
    Ref<MainMoneyHandler> Handler() const override { return MainMoneyHandler::Instance(); }
    std::string ToString() const override { return std::to_string(amountToAdd); }
};

}  // namespace game
