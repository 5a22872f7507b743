#pragma once

#include "meta/currencies/CurrencyUpdateData.h"
#include "meta/spend/SpendButton.h"

namespace game {

// Pays _cost + _increaseDeltaValue x SpendOffsetMultiplier main money; re-evaluates its look on every balance
// change between Show and Hide.
class MainCurrencySpendButton : public SpendButton {
    ENGINE_TYPE(MainCurrencySpendButton, SpendButton)

public:
    int _increaseDeltaValue = 0;

    int SpendOffsetMultiplier() const { return _spendOffsetMultiplier; }
    void SetSpendOffsetMultiplier(int value) { _spendOffsetMultiplier = value; }
    int SpendValue() const;

    std::string Text() const override;
    bool CanSpend() const override;
    std::string UnlockType() const override;
    std::string SpendText() const override;
    void Show() override;
    void Hide() override;
    void TrySpend(SpendCallback callback) override;

    void VisitFields(FieldVisitor& v) override;

private:
    void StopListeningBalance();

    int _spendOffsetMultiplier = 0;
    Event<CurrencyUpdateData>::Token _balanceToken = 0;
};

}  // namespace game
