/*
 * Charges main money through a payment asset. The label, affordability and payment each recompute
 * the price from the current fields, so they agree as long as those fields stay unchanged.
 */
#include "meta/spend/SpendMainCurrencySettings.h"

#include "meta/currencies/MainMoneyHandler.h"
#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"

namespace game {

int SpendMainCurrencySettings::SpendValue() const {
    // With a value of 100, a step of 50 and a multiplier of 3 the price is 100 + 150 = 250.
    return SpendRules::SpendValue(_mainCurrencyValue, _increaseDeltaValue, SpendOffsetMultiplier);
}

std::string SpendMainCurrencySettings::Text() const { return std::to_string(SpendValue()); }

bool SpendMainCurrencySettings::CanSpend() const { return SpendRules::CanSpendMainMoney(SpendValue()); }

std::string SpendMainCurrencySettings::UnlockType() const { return std::string(SkinUnlockTypes::RandomCurrency); }

void SpendMainCurrencySettings::Initialize() {
    // Drops an earlier subscription, so repeated Initialize calls still raise OnRefresh once per
    // balance change.
    Dispose();
    Ref<SpendMainCurrencySettings> self(this);
    _balanceToken = MainMoneyHandler::Instance()->UpdateBalance.Add([self](CurrencyUpdateData) {
        if (self) self->InvokeRefresh();
    });
}

void SpendMainCurrencySettings::Dispose() {
    if (_balanceToken && MainMoneyHandler::HasInstance()) MainMoneyHandler::Instance()->UpdateBalance.Remove(_balanceToken);
    // Zero marks no subscription, so a second Dispose does nothing more.
    _balanceToken = 0;
}

void SpendMainCurrencySettings::TrySpend(SpendCallback callback) {
    SpendRules::SpendMainMoney(SpendValue(), callback);
}

void SpendMainCurrencySettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    // SpendOffsetMultiplier is set by the asset's user at run time and is not visited here.
    v("_mainCurrencyValue", _mainCurrencyValue);
    v("_increaseDeltaValue", _increaseDeltaValue);
}

}  // namespace game
