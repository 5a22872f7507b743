/*
 * Charges main money at a price that grows with the offset multiplier. The label, affordability
 * and payment each recompute SpendValue, so a new multiplier counts at once for payment but shows
 * on the button only at the next Refresh.
 */
#include "meta/spend/MainCurrencySpendButton.h"

#include "meta/currencies/MainMoneyHandler.h"
#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"

namespace game {

int MainCurrencySpendButton::SpendValue() const {
    return SpendRules::SpendValue(_cost, _increaseDeltaValue, _spendOffsetMultiplier);
}

std::string MainCurrencySpendButton::Text() const { return std::to_string(SpendValue()); }

bool MainCurrencySpendButton::CanSpend() const { return SpendRules::CanSpendMainMoney(SpendValue()); }

std::string MainCurrencySpendButton::UnlockType() const { return std::string(SkinUnlockTypes::RandomCurrency); }

// The base would return DefaultSpendText, fixed by the first Show; this follows the current price.
std::string MainCurrencySpendButton::SpendText() const { return std::to_string(SpendValue()); }

void MainCurrencySpendButton::Show() {
    Super::Show();
    // Show may run again without a Hide between; dropping the old token keeps a single
    // subscription.
    StopListeningBalance();
    // The money handler keeps the lambda, so it tests this reference rather than relying on a bare
    // this.
    Ref<MainCurrencySpendButton> self(this);
    _balanceToken = MainMoneyHandler::Instance()->UpdateBalance.Add([self](CurrencyUpdateData) {
        if (self) self->Refresh();
    });
}

void MainCurrencySpendButton::Hide() {
    ButtonBase::Hide();
    StopListeningBalance();
}

void MainCurrencySpendButton::TrySpend(SpendCallback callback) {
    SpendRules::SpendMainMoney(SpendValue(), callback);
}

void MainCurrencySpendButton::StopListeningBalance() {
    // A zero token means not subscribed, and HasInstance avoids asking for a handler that is gone.
    if (_balanceToken && MainMoneyHandler::HasInstance()) MainMoneyHandler::Instance()->UpdateBalance.Remove(_balanceToken);
    _balanceToken = 0;
}

void MainCurrencySpendButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_increaseDeltaValue", _increaseDeltaValue);
}

}  // namespace game
