#pragma once

#include "meta/currencies/CurrencyUpdateData.h"
#include "meta/spend/SpendSettingsBase.h"

namespace game {

// Pays _mainCurrencyValue + _increaseDeltaValue x SpendOffsetMultiplier main money; raises OnRefresh on every
// balance change between Initialize and Dispose.
class SpendMainCurrencySettings : public SpendSettingsBase {
    ENGINE_TYPE(SpendMainCurrencySettings, SpendSettingsBase)

public:
    int _mainCurrencyValue = 0;
    int _increaseDeltaValue = 0;

    int SpendValue() const;

    std::string Text() const override;
    bool CanSpend() const override;
    std::string UnlockType() const override;
    void Initialize() override;
    void Dispose() override;
    void TrySpend(SpendCallback callback) override;

    void VisitFields(FieldVisitor& v) override;

private:
    Event<CurrencyUpdateData>::Token _balanceToken = 0;
};

}  // namespace game
