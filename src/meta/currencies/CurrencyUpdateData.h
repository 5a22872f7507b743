#pragma once

namespace game {

// A balance change as its listeners see it.
struct CurrencyUpdateData {
    int newBalance = 0;
    int oldBalance = 0;

    CurrencyUpdateData() = default;
    CurrencyUpdateData(int newBalanceValue, int oldBalanceValue)
        : newBalance(newBalanceValue), oldBalance(oldBalanceValue) {}
};

}  // namespace game
