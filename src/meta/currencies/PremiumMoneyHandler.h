#pragma once

#include "meta/currencies/CurrencyHandler.h"

namespace game {

// Premium money: the price currency of premium-priced shop buttons.
class PremiumMoneyHandler : public CurrencyHandler<PremiumMoneyHandler> {
    ENGINE_TYPE(PremiumMoneyHandler, CurrencyHandler<PremiumMoneyHandler>)

public:
    std::string SaveKey() const override;
};

}  // namespace game
