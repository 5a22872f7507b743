#pragma once

#include "meta/currencies/CurrencyHandler.h"

namespace game {

// Main money: level rewards, shop prices, random unlocks, idle cards.
class MainMoneyHandler : public CurrencyHandler<MainMoneyHandler> {
    ENGINE_TYPE(MainMoneyHandler, CurrencyHandler<MainMoneyHandler>)

public:
    std::string SaveKey() const override;
};

}  // namespace game
