/*
 * Describes a main-money reward and names the handler that receives it.
 */
#include "meta/currencies/MainCurrencyRewardSO.h"

namespace game {

std::string MainCurrencyRewardSO::RewardType() const { return std::string(RewardTypes::CurrencyMain); }

std::string MainCurrencyRewardSO::Text() const { return std::to_string(AmountToAdd()); }

Ref<MainMoneyHandler> MainCurrencyRewardSO::Handler() const { return MainMoneyHandler::Instance(); }

// The base amount, unlike Text: 100 with a multiplier of 2 gives "100" here and "200" there.
std::string MainCurrencyRewardSO::ToString() const { return std::to_string(amountToAdd); }

}  // namespace game
